/*
 * Turns the two radio groups into one of three ways of getting a document and passes the result to
 * the mapping. ImportaXML comes first: it loads the company's settings and prepares the HTTP
 * client that B_ImportaClick uses. B_ImportaClick obtains the bytes, has TSupplierDocument::Load
 * read them and calls Entrega, which checks the document and picks the mapping generation from its
 * layout version. Folder mode also keeps the file's name, folders and content in private fields,
 * from which moverXML later moves the file.
 */
#include "U_Dados_XML_Novo.h"

#include "C_FormKit.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <Registry.h>
#include <SupplierDocument.h>
#include <SysUtils.h>
#include <spdNFe.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TF_Dados_XML_Novo *F_Dados_XML_Novo = nullptr;

namespace {

const char *const kPreferencias = "\\Software\\Albiron\\preferencias\\NotaEntradaImportacaoXML";

// Adds the extension only when the name has none: "nota" becomes "nota.xml", while "nota.txt"
// stays as typed.
QString ComXml(const QString &Nome) { return QFileInfo(Nome).suffix().isEmpty() ? Nome + ".xml" : Nome; }

const char *const kConselhoNaoEncontrada =
    "Nota Fiscal não encontrada! \r"
    "1 - Verifique a integridade do arquivo XML enviado pelo fornecedor;\r"
    "2 - Verifique se o arquivo está salvo com a codificação ANSI;\r"
    "3 - Descarte o XML enviado pelo fornecedor;\r"
    "4 - Baixe o XML no portal da SEFAZ com a chave de acesso e o certificado digital;\r"
    "5 - Salve o arquivo com a codificação ANSI;\r"
    "6 - Importe novamente o arquivo na pasta do e-Doc;\r"
    "7 - Tente novamente.";

}  // namespace

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent *AOwner)
    : TF_Single_Form5(AOwner), IdHTTP1(std::make_unique<TConexaoManagerEdoc>()) {
  SetName("F_Dados_XML_Novo");
  SetCaption("Dados XML");
  SetClientWidth(560);
  SetClientHeight(250);
  // Without key preview the focused edit would receive Ctrl+Shift+M and the form's OnKeyDown below
  // would not see it.
  SetKeyPreview(true);
  // The column aliases are a contract: ImportaXML, B_ImportaClick and Entrega look the values up
  // by these names. The inner join gives no row for a company without a PARAMETROS record, which
  // ImportaXML treats as every setting being empty.
  Q_ParametrosEDoc = ConsultaNotaEntrada(
      this, "Q_ParametrosEDoc",
      "SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO,\n"
      "  KOVRA.SEGREDO('kovra_nfe.parametros.xml_senha', P.CODIGO_EMPRESA) XML_SENHA, P.EDOC_DELIMITADOR,\n"
      "  P.IDENTIFICACAO_AMBIENTE_NFE, KOVRA.SO_NUMERO(E.CGC) CNPJ, E.UF\n"
      "  FROM KOVRA_NFE.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  RGPTIPO = CreateControl<TRadioGroup>(this, this, "RGPTIPO");
  RGPTIPO->SetCaption("Tipo Documento");
  RGPTIPO->SetBounds(8, 44, 160, 60);
  RGPTIPO->Items()->SetText("NFe\nCTe");
  RGPTIPO->SetItemIndex(0);
  RGPTIPO->OnClick = [this](TComponent *s) { rdgTipoDocumentoClick(s); };
  RGTipoImportacao = CreateControl<TRadioGroup>(this, this, "RGTipoImportacao");
  RGTipoImportacao->SetCaption("Tipo Importação");
  RGTipoImportacao->SetBounds(176, 44, 160, 60);
  RGTipoImportacao->Items()->SetText("Arquivo\nPasta");
  RGTipoImportacao->SetItemIndex(0);
  RGTipoImportacao->SetEnabled(false);
  RGTipoImportacao->OnClick = [this](TComponent *s) { RGTipoImportacaoClick(s); };
  const auto rotulo = [this](const QString &nome, const QString &texto, int y) {
    return CriaRotulo(this, this, nome, texto, 8, y, 300);
  };
  const auto edit = [this](const QString &nome, int y, int largura) {
    auto *e = CreateControl<TEdit>(this, this, nome);
    e->SetBounds(8, y, largura, 23);
    return e;
  };
  // Puts a search button to the right of its edit and ties F3 in that edit to it. Two buttons
  // share edt_ChaveAcesso, so the one created last, btnImportacaoPasta, owns the F3 handler.
  const auto botao = [this](const QString &nome, TEdit *e, std::function<void()> clique) {
    auto *b = CriaBotaoPesquisa(this, this, nome, e->Left() + e->Width() + 2, e->Top());
    b->OnClick = [clique](TComponent *) { clique(); };
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Visible()) b->Click();
    };
    return b;
  };
  lblComando = rotulo("lblComando", "Chave de Acesso", 110);
  edt_ChaveAcesso = edit("edt_ChaveAcesso", 126, 480);
  edt_ChaveAcesso->SetMaxLength(44);
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->SetFilter("xml|*.xml");
  b_arquivo = botao("b_arquivo", edt_ChaveAcesso, [this] {
    if (!OpenDialog1->Execute()) return;
    edt_ChaveAcesso->SetText(ComXml(OpenDialog1->FileName()));
    Preferencia("caminho", edt_ChaveAcesso->Text());
  });
  // a folder chosen into its edit and kept as the preference
  const auto escolhePasta = [this](TEdit *e, const QString &preferencia) {
    // The edit and the preference name are captured by value because the returned function
    // outlives this call; a reference would dangle once the constructor ended.
    return [this, e, preferencia] {
      QString pasta = e->Text();
      if (!SelectDirectory("Selecione uma pasta", QString(), pasta)) return;
      e->SetText(pasta);
      Preferencia(preferencia, pasta);
    };
  };
  btnImportacaoPasta = botao("btnImportacaoPasta", edt_ChaveAcesso, escolhePasta(edt_ChaveAcesso, "caminho"));
  // An NF-e key is neither completed nor remembered. In file mode a typed "C:\notas\123" becomes
  // "C:\notas\123.xml"; in folder mode the path is kept as typed.
  edt_ChaveAcesso->OnExit = [this](TComponent *) {
    if (RGPTIPO->ItemIndex() != 1) return;
    if (RGTipoImportacao->ItemIndex() == 0 && !edt_ChaveAcesso->Text().trimmed().isEmpty())
      edt_ChaveAcesso->SetText(ComXml(edt_ChaveAcesso->Text()));
    Preferencia("caminho", edt_ChaveAcesso->Text());
  };
  lblChaveAcesso = rotulo("lblChaveAcesso", "Chave de Acesso", 152);
  edtChaveAcesso = edit("edtChaveAcesso", 168, 480);
  edtChaveAcesso->SetMaxLength(44);
  lblCaminhoBackup = rotulo("lblCaminhoBackup", "Mover para", 194);
  edtCaminhoBackup = edit("edtCaminhoBackup", 210, 480);
  btnCaminhoBackup = botao("btnCaminhoBackup", edtCaminhoBackup, escolhePasta(edtCaminhoBackup, "caminhoBackup"));
  edtCaminhoBackup->OnExit = [this](TComponent *) {
    if (RGPTIPO->ItemIndex() == 1 && !edtCaminhoBackup->Text().trimmed().isEmpty())
      Preferencia("caminhoBackup", edtCaminhoBackup->Text());
  };
  B_Importa = CreateControl<TSpeedButton>(this, this, "B_Importa");
  B_Importa->SetCaption("&Importa");
  B_Importa->SetHint("Importar arquivo");
  B_Importa->SetBounds(70, 2, 80, 36);
  B_Importa->SetFlat(true);
  B_Importa->OnClick = [this](TComponent *s) { B_ImportaClick(s); };
  CriaItemDoBotao(this, PopupMenu3, "Importa1", "Importa", {}, B_Importa);
  OnKeyDown = [this](TComponent *, int &Key, TShiftState Shift) {
    if (Key != 'M' || !(Shift & ssCtrl) || !(Shift & ssShift)) return;
    ModoDesenvolvedor = !ModoDesenvolvedor;
    SetCaption(ModoDesenvolvedor ? "Dados XML - Modo Desenvolvedor Ativado" : "Dados XML");
  };
  // Called once by hand so that labels, buttons and visibility match the initial choice of NFe
  // before the first showing.
  rdgTipoDocumentoClick(RGPTIPO);
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
  // Clears the global pointer only if it still refers to this instance, so destroying a second
  // dialog doesn't detach the current one.
  if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

void TF_Dados_XML_Novo::Preferencia(const QString &Nome, const QString &Valor) {
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (r.OpenKey(kPreferencias, true)) r.WriteString(Nome, Valor);
}

// Returns an empty string while the key doesn't exist yet, so the first use of folder mode simply
// starts with blank folders.
QString TF_Dados_XML_Novo::Preferencia(const QString &Nome) const {
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  return r.OpenKeyReadOnly(kPreferencias) ? r.ReadString(Nome) : QString();
}

// Reloads the settings at each call, so the dialog object can serve one company after another. A
// missing setting raises before the client is configured and before the dialog is shown.
void TF_Dados_XML_Novo::ImportaXML(TComponent *, const QVariant &Empresa) {
  codEmpresa = Empresa.toDouble();
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codEmpresa);
  Q_ParametrosEDoc->Open();
  // An empty result reads as empty text, so a company without settings falls into the same check
  // as one with a blank field.
  const auto valor = [this](const char *campo) {
    return Q_ParametrosEDoc->IsEmpty() ? QString() : Q_ParametrosEDoc->FieldByName(campo)->AsString();
  };
  // The first blank field in the order of ParametrosGerenciadorXml decides the message; the rest
  // are not looked at.
  for (const TParametroGerenciadorXml &p : ParametrosGerenciadorXml)
    if (valor(p.Campo).trimmed().isEmpty()) throw Exception(p.Falta);
  edoc_delimitador = valor("EDOC_DELIMITADOR");
  identificacao_ambiente_nfe = valor("IDENTIFICACAO_AMBIENTE_NFE");
  // the manager's address as its wire takes it; this dialog signs in with Basic authentication
  // and names the company in headers instead of the cookie
  IdHTTP1->Configura({valor("XML_HOST").trimmed(), valor("XML_PORTA"), valor("CNPJ"), valor("XML_GRUPO"),
                      valor("XML_USUARIO"), valor("XML_SENHA"), edoc_delimitador});
  ServerURL = IdHTTP1->ServerURL();
  TIdHTTPRequest &pedido = IdHTTP1->Cliente.Request;
  pedido.CustomHeaders = {"encode: true", "cnpj: " + valor("CNPJ"), "grupo: " + valor("XML_GRUPO")};
  pedido.BasicAuthentication = true;
  pedido.Username = valor("XML_USUARIO");
  pedido.Password = valor("XML_SENHA");
  RGPTIPO->SetItemIndex(0);
  // Called directly so the fields are laid out and cleared even when the index was already 0 from
  // the previous showing.
  rdgTipoDocumentoClick(RGPTIPO);
  ShowModal();
}

void TF_Dados_XML_Novo::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // developer mode is asked for each time, never left on
  ModoDesenvolvedor = false;
  SetCaption("Dados XML");
  if (edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
}

// NF-e has no folder mode, so leaving CTe puts the import type back to "Arquivo" before it is
// disabled. The layout is then rebuilt in one place, RGTipoImportacaoClick.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick(TComponent *) {
  const bool cte = RGPTIPO->ItemIndex() == 1;
  RGTipoImportacao->SetEnabled(cte);
  if (!cte) RGTipoImportacao->SetItemIndex(0);
  RGTipoImportacaoClick(RGTipoImportacao);
}

// Derives the whole layout from the two radio groups, so it can be called at any time. It also
// discards what was typed: edtChaveAcesso is cleared in every mode, and the other two edits are
// refilled from the preferences only for a folder.
void TF_Dados_XML_Novo::RGTipoImportacaoClick(TComponent *) {
  const bool cte = RGPTIPO->ItemIndex() == 1, pasta = cte && RGTipoImportacao->ItemIndex() == 1;
  lblComando->SetCaption(!cte ? "Chave de Acesso" : pasta ? "Caminho" : "Arquivo XML");
  b_arquivo->SetVisible(cte && !pasta);
  btnImportacaoPasta->SetVisible(pasta);
  for (TControl *c : std::initializer_list<TControl *>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup,
                                                       edtCaminhoBackup, btnCaminhoBackup})
    c->SetVisible(pasta);
  // A length of 0 means no limit: a path is often longer than the 44 characters of an access key.
  edt_ChaveAcesso->SetMaxLength(cte ? 0 : 44);
  edtChaveAcesso->Clear();
  if (pasta) {
    edt_ChaveAcesso->SetText(Preferencia("caminho"));
    edtCaminhoBackup->SetText(Preferencia("caminhoBackup"));
  } else {
    edt_ChaveAcesso->Clear();
    edtCaminhoBackup->Clear();
  }
}

// Does nothing for a reply without "EXCEPTION" in it, whatever the letter case; otherwise it
// doesn't return. The specific not-found name also contains "EXCEPTION", so it has to be tested
// before the general handling.
void TF_Dados_XML_Novo::VerificaErroGerenciador(const QString &Retorno) {
  const QString maiusculo = Retorno.toUpper();
  if (!maiusculo.contains("EXCEPTION")) return;
  if (maiusculo.contains("ESPDMANNFEHANDLENOTFOUNDEXCEPTION")) {
    MessageDlg(kConselhoNaoEncontrada, mtWarning, {mbOK});
    throw Exception(kConselhoNaoEncontrada);
  }
  QString resto = Retorno;
  // Drops the first two delimited parts and keeps the rest as the message: with ";" as the
  // delimiter, "Exception;12;Sem acesso" ends as "Sem acesso". Without a configured delimiter the
  // reply is raised whole.
  for (int i = 0; i < 2; ++i) {
    const qsizetype d = edoc_delimitador.isEmpty() ? -1 : resto.indexOf(edoc_delimitador);
    if (d >= 0) resto = resto.mid(d + edoc_delimitador.size());
  }
  throw Exception(resto);
}

// Each branch ends in Entrega with a loaded document or leaves through Abort, so a refused input
// never reaches the mapping.
void TF_Dados_XML_Novo::B_ImportaClick(TComponent *) {
  const bool cte = RGPTIPO->ItemIndex() == 1, pasta = cte && RGTipoImportacao->ItemIndex() == 1;
  const QString caminho = edt_ChaveAcesso->Text().trimmed();
  // Abort raises a silent exception, so recusa never returns and the code after each test can rely
  // on the condition it checked. The focus is moved before that, to the field the user has to
  // correct.
  const auto recusa = [](TWinControl *foco, const QString &mensagem, TMsgDlgType tipo = mtWarning) {
    MessageDlg(mensagem, tipo, {mbOK});
    if (foco && foco->CanFocus()) foco->SetFocus();
    Abort();
  };
  if (caminho.isEmpty())
    recusa(edt_ChaveAcesso, !cte   ? "É necessário informar uma chave de acesso! Por favor Verifique!"
                            : pasta ? "É necessário informar o caminho! Por favor Verifique!"
                                    : "É necessário informar um arquivo XML CTe válido! Por favor Verifique!");
  const TSupplierDocumentSettings ajustes = CriaComponenteNFe(int(codEmpresa))->DocumentosFornecedores();
  // Needs no return after the catch, because Abort leaves by exception. Only
  // ESupplierDocumentError is turned into a message here; other exceptions pass through.
  const auto le = [&](const QByteArray &texto, const QString &arquivo, const QString &titulo) -> TSupplierDocument {
    try {
      return TSupplierDocument::Load(texto, arquivo, ajustes);
    } catch (const ESupplierDocumentError &e) {
      MessageDlg(titulo + "\r" + e.Text(), mtError, {mbOK});
      Abort();
    }
  };
  const auto conteudo = [&](const QString &arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) recusa(edt_ChaveAcesso, "Arquivo Inexistente !", mtError);
    // Reads at most one byte beyond MaxSize: a huge file can't fill the memory, yet an oversized
    // one still arrives longer than the limit.
    return f.read(TSupplierDocument::MaxSize + 1);
  };
  if (pasta) {
    const QString backup = edtCaminhoBackup->Text().trimmed(), chave = edtChaveAcesso->Text().trimmed();
    if (backup.isEmpty())
      recusa(edtCaminhoBackup, "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!");
    if (chave.isEmpty()) recusa(edtChaveAcesso, "É necessário informar a chave a ser localizada! Por favor Verifique!");
    if (chave.size() != 44) recusa(edtChaveAcesso, "Informe uma chave válida! Por favor Verifique!");
    QString encontrado;
    // The list is sorted by name and each match overwrites the one before. With "a_" and "b_" in
    // front of the same key, the "b_" file is taken.
    for (const QFileInfo &f : QDir(caminho).entryInfoList({"*.xml"}, QDir::Files, QDir::Name))
      if (f.fileName().contains(chave)) encontrado = f.fileName();  // the last one listed
    if (encontrado.isEmpty()) recusa(edt_ChaveAcesso, "Arquivo xml não encontrado!", mtError);
    QDir().mkpath(backup);
    const TSupplierDocument d =
        le(conteudo(QDir(caminho).filePath(encontrado)), encontrado, "Erro ao Recuperar XML do Cte! ");
    // Stored after the document has loaded and before Entrega, so that moverXML finds the data of
    // this import when the mapping asks for the move.
    pastaImportada = caminho;
    pastaBackup = backup;
    arquivoImportado = encontrado;
    xmlImportado = d.Text();
    Entrega(d, "CTE");
  } else if (cte) {
    const QString arquivo = ComXml(caminho);
    if (!QFile::exists(arquivo)) recusa(edt_ChaveAcesso, "Arquivo Inexistente !", mtError);
    Entrega(le(conteudo(arquivo), QFileInfo(arquivo).fileName(), "Erro ao Recuperar XML do Cte! "), "CTE");
  } else {
    QByteArray texto;
    try {
      // Here the text typed as the key is taken as a local file name, with ".xml" added if it has
      // no extension; no request is sent.
      if (ModoDesenvolvedor) {
        texto = conteudo(ComXml(caminho));
      } else {
        QString resposta = IdHTTP1->Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + URLEncode(caminho) +
                                        "&encode=true&grupo=" +
                                        URLEncode(Q_ParametrosEDoc->FieldByName("XML_GRUPO")->AsString()) +
                                        "&cnpj=" + URLEncode(Q_ParametrosEDoc->FieldByName("CNPJ")->AsString()));
        resposta.remove('|');
        VerificaErroGerenciador(resposta);
        texto = resposta.toUtf8();
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      MessageDlg("Erro ao importar XML\r" + QString::fromUtf8(e.what()), mtError, {mbOK});
      Abort();
    }
    Entrega(le(texto, caminho, "Erro ao importar XML"), "NFE");
  }
  if (edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
}

// Checks the document's kind against what the user chose, then picks the mapping generation. An
// NF-e goes through further checks in order: layout, duplicate key, recipient, supplier. The first
// failure shows its message and aborts, so EntregaMapeamento runs only when all have passed.
void TF_Dados_XML_Novo::Entrega(const TSupplierDocument &d, const QString &Especie) {
  const QString versao = d.Layout();
  TEntregaMapeamento entrega;
  entrega.CodigoEmpresa = codEmpresa;
  entrega.nChaveAcesso = d.Key();
  entrega.nEspecie = Especie;
  // Only the address is handed over. In the file and NF-e cases d is a temporary that dies when
  // this call returns, so the mapping can use it only during EntregaMapeamento.
  entrega.Documento = &d;
  TGeracaoMapeamento geracao = gmV2;
  if (d.Kind() == sdCTe) {
    if (Especie != "CTE") {
      MessageDlg("O arquivo não é um CT-e!", mtError, {mbOK});
      Abort();
    }
    // The strings must match exactly: "1.04" and "2.0" give gmV1, "3.00" and "4.00" give gmV3, and
    // any other CT-e layout falls to gmV2 instead of being refused.
    geracao = versao == "1.04" || versao == "2.0" ? gmV1 : versao == "3.00" || versao == "4.00" ? gmV3 : gmV2;
  } else {
    if (Especie != "NFE") {
      MessageDlg("O arquivo não é uma NF-e!", mtError, {mbOK});
      Abort();
    }
    if (versao == "2.00") geracao = gmV1;
    else if (versao == "3.10") geracao = gmV2;
    else if (versao == "4.00") geracao = gmV3;
    else {
      MessageDlg("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!", mtWarning,
                 {mbOK});
      Abort();
    }
    entrega.UfEmpresa = Q_ParametrosEDoc->FieldByName("UF")->AsString();
    // Looks the key up for this company before the mapping opens, so the user learns of a
    // duplicate before mapping any item.
    if (const auto nota = NotaEntradaComChave(codEmpresa, d.Key())) {
      MessageDlg("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: " +
                     nota->Numero + "\nData de Entrada: " + nota->Entrada.toString("dd/MM/yyyy"),
                 mtError, {mbOK});
      Abort();
    }
    // The recipient is compared only under setting "1". Both sides are compared as text, so
    // leading zeros count and the two must be written alike.
    if (identificacao_ambiente_nfe == "1" &&
        d.Value("dest.CNPJ").Text() != Q_ParametrosEDoc->FieldByName("CNPJ")->AsString()) {
      MessageDlg("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", mtError, {mbOK});
      Abort();
    }
    // A result of 0 stands for no supplier with this CNPJ; the mapping is not opened without one.
    entrega.codigo_fornecedor = FornecedorDoCnpj(d.Value("emit.CNPJ").Text());
    if (entrega.codigo_fornecedor == 0) {
      MessageDlg("Fornecedor não cadastrado (cadastre o fornecedor de CNPJ " + d.Value("emit.CNPJ").Text() +
                     " em Cadastros › Fornecedores)",
                 mtWarning, {mbOK});
      Abort();
    }
  }
  EntregaMapeamento(geracao, entrega);
}

// Uses the fields left by the last folder import and does nothing in the other modes. The radio
// groups are read as well, so the dialog must still be in folder mode when this is called.
void TF_Dados_XML_Novo::moverXML() {
  if (RGPTIPO->ItemIndex() != 1 || RGTipoImportacao->ItemIndex() != 1 || arquivoImportado.isEmpty()) return;
  const QString origem = QDir(pastaImportada).filePath(arquivoImportado);
  // A file already gone is taken as moved, which makes a second call harmless.
  if (!QFile::exists(origem)) return;
  // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
  // leaves an earlier backup of that name intact. The content comes from the imported document,
  // not from a new read of the file.
  QSaveFile copia(QDir(pastaBackup).filePath(arquivoImportado));
  if (!copia.open(QIODevice::WriteOnly) || copia.write(xmlImportado) < 0 || !copia.commit())
    throw Exception("Não foi possível gravar o arquivo " + copia.fileName());
  // Deleted only after the commit has succeeded; on an error the exception above leaves the source
  // in its folder.
  QFile::remove(origem);
}
