/*
 * Consults, sends, e-mails, previews and prints correction letters through the component held in
 * spdNFe, which FormShow creates, so the form must be shown before any of these run. A consult or
 * a send checks the raw reply for an error, parses it into a TRetornoManager and lets
 * validaRetornoTratado turn it into the status and message kept in Estado. A send also picks up
 * the XML that the component left on disk. E-mail, preview and print work instead from the XML
 * column of the current MainTable row, through temporary files named after the note's access key.
 */
#include "U_CartaCorrecaoEletronicaComponente.h"

#include "U_KOVRA.h"

#include <SysUtils.h>
#include <Workstation.h>
#include <spdNFe.h>

#include <QFile>

TF_CartaCorrecaoEletronicaComponente *F_CartaCorrecaoEletronicaComponente = nullptr;

TF_CartaCorrecaoEletronicaComponente::TF_CartaCorrecaoEletronicaComponente(TComponent *AOwner)
    : TCartaCorrecaoEletronica(AOwner) {
  SetName("F_CartaCorrecaoEletronicaComponente");
  Q_NFe->SQL()->SetText(SQLNotaCartaCorrecao(true));
  // Each row pairs one "FA" address with the company's SMTP settings, so EnviaEmail finds server
  // and recipient together. A company without a row in parametros yields no addresses at all.
  Q_DadosEmail->SQL()->SetText(
      "SELECT /*PRG# 8994*/ e.id_entidade_email, e.email, p.servidor_smtp, p.email_remetente, p.porta_smtp,"
      " p.usuario_aut_smtp FROM kovra_ven.entidade_email e, kovra_nfe.parametros p"
      " WHERE e.id_entidade = :id_entidade AND e.tipo_mail = 'FA' AND p.codigo_empresa = :codigo_empresa"
      " ORDER BY e.id_entidade_email");
}

TF_CartaCorrecaoEletronicaComponente::~TF_CartaCorrecaoEletronicaComponente() = default;

TEstadoEnvioCCe &TF_CartaCorrecaoEletronicaComponente::Estado() {
  // One static object serves every instance, so the last result outlives the form that produced
  // it.
  static TEstadoEnvioCCe estado;
  return estado;
}

void TF_CartaCorrecaoEletronicaComponente::FormShow(TComponent *Sender) {
  TCartaCorrecaoEletronica::FormShow(Sender);
  spdNFe = CriaComponenteNFe(Empresa());
}

// The text returned here decides the outcome of a send: validaRetornoTratado compares it with
// "Autorizada", letter case included.
QString TF_CartaCorrecaoEletronicaComponente::descricaoSituacao(const QString &situacao) {
  TQuery q(nullptr);
  q.SetDatabaseName("data_base");
  q.SQL()->SetText("select /*PRG# 8994*/ substr(kovra_nfe.descricao_situacao(:situacao),1,100) descricao_situacao"
                   " from dual");
  q.ParamByName("situacao")->SetAsString(situacao);
  q.Open();
  return q.FieldByName("DESCRICAO_SITUACAO")->AsString();
}

void TF_CartaCorrecaoEletronicaComponente::consultarNFeManagerEdoc() {
  const QString retorno = spdNFe->ConsultarNF(Chave());
  validaException(retorno, QString());
  TRetornoManager lido, formatado;
  LeRetornoConsultaSefaz(retorno, lido);
  formatarRetornoConsulta(lido, formatado, 0);
  validaRetornoTratado(formatado, "C");
}

void TF_CartaCorrecaoEletronicaComponente::formatarRetornoConsulta(const TRetornoManager &retorno,
                                                                   TRetornoManager &result, double id_documento) {
  try {
    // The record is built apart and moved into result last, so a conversion that throws leaves the
    // caller's record as it was.
    TRetornoManager r;
    r.id_documento = id_documento;
    r.protocolo = retorno.protocolo;
    r.chaveAcesso = retorno.chaveAcesso;
    r.dataCancelamento = retorno.dataCancelamento;
    r.dataAutorizacao = retorno.dataAutorizacao;
    // The parts are cut from the 44-digit key by zero-based position. In
    // 35240112345678000195550010000001231123456784 the model is 55, the series 001, the number
    // 000000123, the emission form 1 and the check digit 4. A shorter key gives short or empty
    // parts without an error.
    r.digitoChaveAcesso = retorno.chaveAcesso.right(1);
    r.modeloDocumento = retorno.chaveAcesso.mid(20, 2);
    r.serie_documento = retorno.chaveAcesso.mid(22, 3);
    r.numero_documento = retorno.chaveAcesso.mid(25, 9);
    r.formaEmissao = retorno.chaveAcesso.mid(34, 1);
    r.EPEC = r.modeloDocumento == "55" &&
             (retorno.descricaoSituacao.contains(" EPEC ") || r.formaEmissao == "4");
    r.codigoRetorno = retorno.situacao;
    r.descricaoRetorno = retorno.descricaoSituacao;
    r.situacao = RetornaSituacaoPorCStat(StrToInt(retorno.situacao));
    r.protocoloCancelamento = retorno.protocoloCancelamento;
    r.protocoloEncerramento = retorno.protocoloEncerramento;
    r.xmlDestinatario = retorno.XML.join("\n");
    r.XML = retorno.XML;
    result = std::move(r);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" +
                    QString::fromUtf8(e.what()));
  }
}

void TF_CartaCorrecaoEletronicaComponente::validaRetornoTratado(const TRetornoManager &retSefaz,
                                                                 const QString &tipo) {
  // For "C" the situation was already mapped by formatarRetornoConsulta; for "T" it is still the
  // authority's code and is mapped here.
  TEstadoEnvioCCe &estado = Estado();
  if (tipo == "C") {
    estado.mensagem = retSefaz.descricaoRetorno;
    estado.status = descricaoSituacao(retSefaz.situacao);
    exibirLog(estado.mensagem, clBlack);
    return;
  }
  estado.status = descricaoSituacao(RetornaSituacaoEvento(StrToInt(retSefaz.situacao)));
  if (estado.status == "Autorizada") {
    estado.descricao = retSefaz.descricaoRetorno;
    exibirLog(estado.descricao, TColor(32768));
    estado.protocolo = retSefaz.protocolo;
  } else {
    // A refusal replaces the description with the bare code, so a reply of 573 leaves the status
    // "573".
    estado.status = retSefaz.situacao;
    estado.mensagem = retSefaz.descricaoRetorno;
    exibirLog(retSefaz.descricaoRetorno, clRed);
  }
}

void TF_CartaCorrecaoEletronicaComponente::Transmite(const QString &chave, const QString &texto,
                                                     const QString &dataHora, const QString &orgao, int sequencia,
                                                     const QString &fuso) {
  // Cleared before sending, so a send that throws cannot leave the previous letter's XML to be
  // stored with this one.
  xmlCarta.clear();
  const QString arquivo = FileInFolder(spdNFe->DiretorioXmlDestinatario(), chave + "-cce.xml");
  // A file left by an earlier letter is not this letter's.
  QFile::remove(arquivo);
  const QString retorno = spdNFe->EnviarCCe(chave, texto, dataHora, orgao, "0", sequencia, fuso);
  validaException(retorno, QString());
  TRetornoManager lido;
  LeRetornoEventoCTe(retorno, lido);
  validaRetornoTratado(lido, "T");
  // Read only after the reply has been handled; if the component wrote no file, xmlCarta simply
  // stays empty.
  QFile carta(arquivo);
  if (carta.open(QIODevice::ReadOnly)) xmlCarta = QString::fromUtf8(carta.readAll());
}

QString TF_CartaCorrecaoEletronicaComponente::GravaXmlCarta() {
  // The name holds only the key, so all letters of a note share this file and it must be written
  // again before each use.
  const QString arquivo = RetornaDiretorioTemporario() + Chave() + ".xml";
  GravaArquivoEdoc(arquivo, MainTable->FieldByName("XML")->AsString());
  return arquivo;
}

// Writes the two attachments once for all addresses; their names must match those EnviaEmail
// builds.
void TF_CartaCorrecaoEletronicaComponente::PreparaEmail() {
  GravaXmlCarta();
  spdNFe->ExportarCCe(MainTable->FieldByName("XML")->AsString(), RetornaDiretorioTemporario() + Chave() + ".pdf");
}

void TF_CartaCorrecaoEletronicaComponente::EnviaEmail(const QString &endereco) {
  TEmailSettings &email = spdNFe->EmailSettings();
  email.ServidorSmtp = Q_DadosEmail->FieldByName("SERVIDOR_SMTP")->AsString();
  email.Porta = Q_DadosEmail->FieldByName("PORTA_SMTP")->AsInteger();
  email.Autenticacao = true;
  email.TimeOut = 60000;
  email.QtdeTentativas = 2;
  email.UseTLS = true;
  email.EmailRemetente = Q_DadosEmail->FieldByName("EMAIL_REMETENTE")->AsString();
  email.Usuario = Q_DadosEmail->FieldByName("USUARIO_AUT_SMTP")->AsString();
  // The sender's password is read for this e-mail only and leaves the component with it.
  {
    TQuery senha(nullptr);
    senha.SetDatabaseName("Data_Base");
    senha.SQL()->SetText("SELECT /*PRG# 8994*/ kovra.segredo('kovra_nfe.parametros.senha_email', :codigo_empresa)"
                         " senha FROM dual");
    senha.ParamByName("codigo_empresa")->SetAsFloat(Empresa());
    senha.Open();
    email.Senha = senha.FieldByName("SENHA")->AsString();
  }
  email.EmailDestinatario = endereco;
  // The settings belong to the component and persist between calls, so copies are emptied to keep
  // the letter to this one address.
  email.CC.clear();
  email.CCo.clear();
  email.Assunto = "Envio de Nota Fiscal Eletrônica";
  email.Mensagem = "Segue em anexo o XML da Carta de Correção Eletrônica";
  // The destructor clears the password even when the send or validaException throws.
  struct Esquece {
    TEmailSettings &email;
    ~Esquece() { email.Senha.clear(); }
  } esquece{email};
  const QString base = RetornaDiretorioTemporario() + Chave();
  validaException(spdNFe->EnviarNotaDestinatarioAnexos(base + ".pdf", base + ".xml", ""), QString());
}

// The letter's PDF written now (the note's DANFE may lie under the same name) and shown.
void TF_CartaCorrecaoEletronicaComponente::MostraCarta() {
  GravaXmlCarta();
  const QString pdf = RetornaDiretorioTemporario() + Chave() + ".pdf";
  spdNFe->ExportarCCe(MainTable->FieldByName("XML")->AsString(), pdf);
  // With no PDF at that path, nothing opens and no message appears.
  if (QFile::exists(pdf)) AbreArquivo(pdf);
}

// A preview shows the letter and prints nothing.
void TF_CartaCorrecaoEletronicaComponente::B_FiltroClick(TComponent *) { MostraCarta(); }

void TF_CartaCorrecaoEletronicaComponente::B_PrintClick(TComponent *) {
  spdNFe->ImprimirCCe(MainTable->FieldByName("XML")->AsString(), 0);
  MostraCarta();
}
