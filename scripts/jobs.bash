# Sourced by scripts/run and scripts/test: the build's parallelism.
# `-j N`, `-jN` or `--jobs=N` among the arguments, else JOBS=N from the
# environment, else every processor. Sets `jobs`, and `args` to the other
# arguments.
jobs=${JOBS:-}
args=()
while (($#)); do
  case $1 in
    -j)
      if (($# < 2)); then
        echo "$(basename "$0"): -j needs a number of jobs" >&2
        exit 2
      fi
      jobs=$2
      shift 2
      ;;
    -j* | --jobs=*)
      jobs=${1#-j}
      jobs=${jobs#--jobs=}
      shift
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done
if [[ -z $jobs ]]; then
  jobs=$(nproc)
elif ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "$(basename "$0"): the number of jobs must be a whole number above 0, not '$jobs'" >&2
  exit 2
fi
