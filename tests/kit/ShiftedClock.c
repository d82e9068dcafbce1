/* Preloaded by scripts/test.sh when KOVRA_TEST_DATE is set: the wall clock of every program it
 * starts (the test cluster's server, the template's load, the tests) reads KOVRA_CLOCK_SHIFT
 * seconds ahead of (or behind) the real one. Only the reading is shifted: timers, sleeps and
 * waits run untouched, so a lock or statement timeout fires on time, even inside a signal
 * handler, and monotonic clocks keep their pace. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static int (*real_clock_gettime)(clockid_t, struct timespec *);
static int (*real_gettimeofday)(struct timeval *, void *);
static time_t shift;

__attribute__((constructor)) static void start(void) {
  real_clock_gettime = (int (*)(clockid_t, struct timespec *))dlsym(RTLD_NEXT, "clock_gettime");
  real_gettimeofday = (int (*)(struct timeval *, void *))dlsym(RTLD_NEXT, "gettimeofday");
  const char *s = getenv("KOVRA_CLOCK_SHIFT");
  shift = s ? (time_t)strtoll(s, NULL, 10) : 0;
}

static int wall(clockid_t clock) {
  return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE || clock == CLOCK_TAI;
}

int clock_gettime(clockid_t clock, struct timespec *t) {
  if (!real_clock_gettime) start();
  const int r = real_clock_gettime(clock, t);
  if (r == 0 && t && wall(clock)) t->tv_sec += shift;
  return r;
}

int gettimeofday(struct timeval *restrict tv, void *restrict tz) {
  if (!real_gettimeofday) start();
  const int r = real_gettimeofday(tv, tz);
  if (r == 0 && tv) tv->tv_sec += shift;
  return r;
}

time_t time(time_t *out) {
  struct timespec t;
  if (clock_gettime(CLOCK_REALTIME, &t) != 0) return (time_t)-1;
  if (out) *out = t.tv_sec;
  return t.tv_sec;
}

int timespec_get(struct timespec *t, int base) {
  return base == TIME_UTC && clock_gettime(CLOCK_REALTIME, t) == 0 ? base : 0;
}
