// The document-manager server of the coupon and service-note operations.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_eDoc_Nativo.h"

// Loads the company's document-manager settings from Q_Parametros, checks them, and passes them to
// ManagerNFCe. The connection type is stored before anything can stop the routine, the send origin
// only once the manager is configured. The unnamed double is ignored.
void TF_eDoc_Nativo::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double,
                                             TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  if (tipoConexao == tcDBE) EdocNaoDisponivel("A conexão do Ponto de Venda (parâmetros do PDV)");
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  Q_Parametros->Open();
  // A company without a parameter row ends here silently: ManagerNFCe, delimitador and
  // fOrigemEnvioNota keep their earlier values.
  if (Q_Parametros->IsEmpty()) return;
  const std::pair<const char *, const char *> obrigatorios[] = {
      {"edoc_host", "Atenção! Host não configurado!"},   {"edoc_porta", "Atenção! Porta não configurada!"},
      {"edoc_grupo", "Atenção! Grupo não configurado!"}, {"edoc_usuario", "Atenção! Usuario não configurado!"},
      {"edoc_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
  // The first blank setting in list order raises its message, before the manager is touched. A
  // port of two spaces trims to empty and gives "Porta não configurada".
  for (const auto &[campo, mensagem] : obrigatorios)
    if (Q_Parametros->FieldByName(campo)->AsString().trimmed().isEmpty()) throw Exception(mensagem);
  const auto valor = [this](const char *campo) { return Q_Parametros->FieldByName(campo)->AsString().trimmed(); };
  ManagerNFCe.Configura({valor("edoc_host"), valor("edoc_porta"), valor("cnpj"), valor("edoc_grupo"),
                         valor("edoc_usuario"), valor("edoc_senha"), valor("edoc_delimitador")});
  delimitador = ManagerNFCe.Delimitador();
  fOrigemEnvioNota = Origem_Envio_log;
}
