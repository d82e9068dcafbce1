#pragma once
// Why a libcurl exchange failed, in Portuguese, for the texts the clerk reads: libcurl's own
// wording is English and names its internals.
#include <QString>
#include <curl/curl.h>

// `osError` is the exchange's CURLINFO_OS_ERRNO; `conectou`, whether the connection was made
// (a time-out then means the server did not answer).
QString MotivoDaFalhaDeRede(CURLcode rc, long osError, bool conectou);
