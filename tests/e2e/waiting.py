"""How the end-to-end tests wait: for a state, polled, never for a fixed
time. A wait that runs out is taken for a hang."""

import time

# How long a test waits for anything before it calls it a hang. A client
# under the sanitizers on a machine busy with other builds is slow, but never
# this slow; no test measures speed by how long it waits.
HANG_BOUND = 60.0


def wait_until(done, timeout=HANG_BOUND, interval=0.05):
    """Asks done() every interval seconds until it answers something true,
    and returns that answer; once timeout seconds have passed, the last
    (false) answer."""
    deadline = time.monotonic() + timeout
    while True:
        answer = done()
        if answer or time.monotonic() >= deadline:
            return answer
        time.sleep(interval)
