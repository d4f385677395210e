# Sourced by the scenarios, their helpers and the tools: one exit trap that
# runs every clean-up action asked for, the last asked first (what was made
# last is taken down first), however the script ends: at its end, on a
# failure under `set -e`, or on SIGHUP, SIGINT or SIGTERM. Helpers add their
# actions here instead of setting traps of their own, which would replace
# their callers'.

if [ -z "${on_exit_actions+set}" ]; then
  on_exit_actions=()

  # on_exit COMMAND [ARGUMENT...]: runs the command at exit, with the
  # arguments as they are now; a failing action does not stop the others.
  on_exit() {
    local action
    printf -v action '%q ' "$@"
    on_exit_actions+=("$action")
  }

  run_exit_actions() {
    local i
    for ((i = ${#on_exit_actions[@]} - 1; i >= 0; i--)); do
      eval "${on_exit_actions[i]}" || true
    done
    on_exit_actions=()
  }

  trap run_exit_actions EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
fi
