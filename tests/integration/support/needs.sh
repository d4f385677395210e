# Sourced by the scenarios. needs TOOL...: a scenario that cannot run here,
# for want of a tool, ends with the code that ctest shows as skipped
# (SKIP_RETURN_CODE in tests/CMakeLists.txt), never as a pass.
needs() {
  local tool missing=()
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "cannot run: not installed: ${missing[*]} (scripts/setup-debian.sh installs them)"
    exit 77
  fi
}
