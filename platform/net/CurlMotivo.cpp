/*
 * Turns a libcurl result code into a short Portuguese phrase through one switch, keeping no state
 * between calls.
 */
#include "CurlMotivo.h"

#include <cerrno>

// Call it only after a failure: CURLE_OK has no case and would read as failure number 0. osError
// counts only for a failed connection, conectou only for a time-out.
QString MotivoDaFalhaDeRede(CURLcode rc, long osError, bool conectou) {
  switch (rc) {
  case CURLE_COULDNT_CONNECT:
    return osError == ECONNREFUSED ? "conexão recusada" : "servidor inalcançável";
  case CURLE_COULDNT_RESOLVE_HOST:
    return "o nome do servidor não foi encontrado";
  case CURLE_COULDNT_RESOLVE_PROXY:
    return "o nome do proxy não foi encontrado";
  case CURLE_OPERATION_TIMEDOUT:
    return conectou ? "o servidor não respondeu a tempo" : "tempo esgotado";
  case CURLE_PEER_FAILED_VERIFICATION:
    return "o certificado do servidor não é confiável";
  case CURLE_SSL_CONNECT_ERROR:
    return "a conexão segura foi recusada";
  case CURLE_SSL_CERTPROBLEM:
    return "o certificado digital apresentado não pôde ser usado";
  case CURLE_SSL_CACERT_BADFILE:
    return "o arquivo das autoridades certificadoras não pôde ser lido";
  case CURLE_SEND_ERROR:
  case CURLE_RECV_ERROR:
    return "a conexão caiu";
  case CURLE_GOT_NOTHING:
    return "o servidor encerrou a conexão sem responder";
  case CURLE_LOGIN_DENIED:
    return "o login foi recusado";
  case CURLE_URL_MALFORMAT:
    return "o endereço não é válido";
  case CURLE_UNSUPPORTED_PROTOCOL:
    return "o protocolo do endereço não é aceito";
  // Codes without a phrase keep their number: CURLE_TOO_MANY_REDIRECTS gives "falha de comunicação
  // nº 47".
  default:
    return QString("falha de comunicação nº %1").arg(int(rc));
  }
}
