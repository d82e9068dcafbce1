/*
 * Looks up a taxpayer in the state registry and lets the user choose between the registered
 * address and the one found through its CEP. ConsultaNovoCNPJ opens the form, the button runs
 * ConsultaCNPJ, and that calls ConsultaCadastroSefaz, which gets the reply from the cache, an HTTP
 * manager or a local component. The outcome travels in two members: XMLCadastro holds the data and
 * _Resultado the code that decides whether the address panel opens. The document must be set
 * before the form is shown, and the CEP lookup needs the CEP left by the registry query.
 */
#include "U_SEFAZ.h"

#include <Dialogs.h>
#include <IdHTTP.h>
#include <SysUtils.h>
#include <Workstation.h>

#include <QDir>
#include <QFileInfo>
#include <QTextDocumentFragment>
#include <memory>

#include "U_CEP.h"
#include "U_ControleTipoDocumento.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "spdNFe.h"

TF_SEFAZ *F_SEFAZ = nullptr;

namespace {

// Turns entities back into characters, so "A &amp; B" reads "A & B". Passing through HTML also
// collapses runs of blanks into one.
QString Decodifica(const QString &texto) { return QTextDocumentFragment::fromHtml(texto).toPlainText(); }

// Expects the digits alone: "12345678" becomes "12345-678". An empty CEP stays empty, so
// cxButton1Click can still tell that there is none to look up.
QString ComHifen(const QString &cep) { return cep.isEmpty() ? cep : cep.left(5) + "-" + cep.mid(5); }

// The city of a municipality code in the reply's state.
QString CidadeIBGE(const QString &codigo, const QString &uf) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select descricao from kovra_fin.cidade where codigo_municipio_ibge = :codigo and uf = :uf");
  q.ParamByName("codigo")->SetAsString(codigo);
  q.ParamByName("uf")->SetAsString(uf);
  q.Open();
  // An unknown code gives an empty name and no error.
  return q.IsEmpty() ? QString() : q.FieldByName("descricao")->AsString();
}

}  // namespace

TF_SEFAZ::TF_SEFAZ(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_SEFAZ");
  SetCaption("Consulta Cadastro");
  SetClientWidth(520);
  SetClientHeight(300);
  Label1 = CriaRotulo(this, "Label1", "UF", 12, 12);
  cmbUF = CreateControl<TComboBox>(this, this, "cmbUF");
  cmbUF->SetBounds(12, 30, 60, 23);
  cmbUF->SetStyle(csDropDownList);
  for (const char *uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                         "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
    cmbUF->Items()->Add(uf);
  // Blanks every typed character, so the state is picked from the list and not by letter.
  cmbUF->OnKeyPress = [](TComponent *, QChar &Key) { Key = QChar(); };
  LTipoDocumento = CriaRotulo(this, "LTipoDocumento", "CNPJ", 84, 12);
  edDocumento = CreateControl<TEdit>(this, this, "edDocumento");
  edDocumento->SetBounds(84, 30, 180, 23);
  edDocumento->SetReadOnly(true);
  cxButton1 = CreateControl<TButton>(this, this, "cxButton1");
  cxButton1->SetCaption("&Prosseguir");
  cxButton1->SetBounds(276, 29, 100, 25);
  Label3 = CriaRotulo(this, "Label3", "Progresso da Consulta:", 12, 64);
  LProgresso = CriaRotulo(this, "LProgresso",
                          QString::fromUtf8("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."),
                          12, 82);
  LProgresso->Font()->SetColor(clBlue);
  LProgresso->SetWidth(496);
  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetBounds(0, 110, 520, 190);
  Label4 = CriaRotulo(this, "Label4", "Nome:", 12, 120);
  L_nome = CriaRotulo(this, "L_nome", "", 80, 120);
  Label5 = CriaRotulo(this, "Label5", QString::fromUtf8("Endereço:"), 12, 146);
  R_endereco1 = CreateControl<TRadioButton>(this, this, "R_endereco1");
  R_endereco1->SetBounds(12, 164, 496, 20);
  R_endereco1->SetChecked(true);
  Label6 = CriaRotulo(this, "Label6", QString::fromUtf8("Endereço referente ao CEP:"), 12, 192);
  L_cep = CriaRotulo(this, "L_cep", "", 200, 192);
  R_endereco2 = CreateControl<TRadioButton>(this, this, "R_endereco2");
  R_endereco2->SetBounds(12, 210, 496, 20);
  b_confirmar = CreateControl<TButton>(this, this, "b_confirmar");
  b_confirmar->SetCaption("C&onfirmar");
  b_confirmar->SetBounds(408, 250, 100, 25);
  // These controls were placed in form coordinates and now move into Panel1, so their tops are
  // rebased: L_nome at 120 with the panel at 110 lands at 10. The top is read before the parent
  // changes. The lefts need no change because the panel starts at 0.
  for (TControl *c : std::initializer_list<TControl *>{Label4, L_nome, Label5, R_endereco1, Label6, L_cep, R_endereco2,
                                                        b_confirmar}) {
    const int top = c->Top() - Panel1->Top();
    c->SetParent(Panel1);
    c->SetTop(top);
  }
  cxButton1->OnClick = [this](TComponent *s) { cxButton1Click(s); };
  b_confirmar->OnClick = [this](TComponent *s) { b_confirmarClick(s); };
  // Keeps the full height, 300. Showing the form subtracts the panel's 190 and leaves 110, and
  // cxButton1Click restores the full height when there are addresses to choose from.
  v_Height = ClientHeight();
  _F_CEP = new TF_CEP(Application);
  // Runs on each showing, so a form used again starts collapsed and displays the document
  // currently set.
  OnShow = [this](TComponent *) {
    LTipoDocumento->SetCaption(NomeDocumento());
    edDocumento->SetText(_Documento);
    SetClientHeight(v_Height - Panel1->Height());
    Panel1->SetVisible(false);
  };
}

// The CEP form belongs to Application and not to this form, so it has to be released here.
TF_SEFAZ::~TF_SEFAZ() { delete _F_CEP; }

QString TF_SEFAZ::NomeDocumento() const {
  return _TipoDocumento == tdCNPJ ? "CNPJ" : _TipoDocumento == tdIE ? "IE" : "CPF";
}

// Clears the previous reply so that fields from an earlier taxpayer cannot mix with the new one,
// and starts from -1, the code for no usable answer.
void TF_SEFAZ::Inicializa(double CodigoEmpresa) {
  _CodigoEmpresa = CodigoEmpresa;
  XMLCadastro = TXMLCadastro();
  _Resultado = -1;
}

bool TF_SEFAZ::FindString(const QString &sSubString, const QString &sString) { return sString.contains(sSubString); }

// Returns the text between the first opening tag and the first closing tag: "nro" on
// "<nro>12</nro>" gives "12". A missing tag, or a closing tag ahead of the opening one, gives an
// empty string. The match is exact, so an opening tag with attributes is not found.
QString TF_SEFAZ::GetValueTag(const QString &sTag, const QString &sXML) {
  const QString abre = "<" + sTag + ">", fecha = "</" + sTag + ">";
  const qsizetype inicio = sXML.indexOf(abre), fim = sXML.indexOf(fecha);
  if (inicio < 0 || fim < 0 || fim < inicio + abre.size()) return {};
  return sXML.mid(inicio + abre.size(), fim - inicio - abre.size());
}

void TF_SEFAZ::Progresso(const QString &Texto) {
  LProgresso->SetCaption(Texto);
  // The registry call that follows blocks this thread, so pending messages are handled now to get
  // the new text painted first.
  Application->ProcessMessages();
}

// The caller must set c.UF first, because the city lookup by code is limited to that state. A
// complement is joined to the street: "Rua A" and "Sala 2" become "Rua A, Sala 2".
void TF_SEFAZ::LeEndereco(const QString &Bloco, TXMLCadastro &c) {
  c.Endereco = Decodifica(GetValueTag("xLgr", Bloco));
  const QString complemento = Decodifica(GetValueTag("xCpl", Bloco));
  if (!complemento.isEmpty()) c.Endereco += ", " + complemento;
  c.Numero = GetValueTag("nro", Bloco);
  c.Bairro = Decodifica(GetValueTag("xBairro", Bloco));
  c.Cidade.clear();
  if (Bloco.contains("<xMun>")) c.Cidade = Decodifica(GetValueTag("xMun", Bloco));
  // The reply may leave the city name out or send "-"; the municipality code then supplies it from
  // the city table.
  if ((c.Cidade.isEmpty() || c.Cidade == "-") && Bloco.contains("<cMun>"))
    c.Cidade = CidadeIBGE(GetValueTag("cMun", Bloco), c.UF);
}

// Reports most failures through Cadastro: an empty SituacaoRetorno with the reason in
// MotivoRetorno. A database error before the try block still reaches the caller, and ConsultaCNPJ
// catches it.
void TF_SEFAZ::ConsultaCadastroSefaz(const QString &CNPJ, const QString &UF, TXMLCadastro &Cadastro) {
  TQuery p;
  p.SetDatabaseName("Data_Base");
  p.SQL()->SetText(
      "select e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, "
      "kovra.segredo('kovra_nfe.parametros.edoc_senha', p.codigo_empresa) edoc_senha, p.mensageiro, "
      "P.CAMINHO_CERTIFICADO as CaminhoCertificado, "
      "kovra.segredo('kovra_nfe.parametros.senha_certificado', p.codigo_empresa) as SenhaCertificado, E.UF, e.codigo_empresa\r\n"
      "from kovra_fis.empresa e, kovra_nfe.parametros p\r\n"
      "where e.codigo_empresa = p.codigo_empresa\r\n"
      "and e.codigo_empresa = kovra.pkg_kovra.get_empresa");
  p.Open();
  if (p.IsEmpty()) {
    Cadastro.SituacaoRetorno.clear();
    Cadastro.SituacaoCadastro.clear();
    Cadastro.MotivoRetorno = QString::fromUtf8("Parametros NFE não configurado para a empresa");
    return;
  }
  const auto campo = [&p](const char *nome) { return p.FieldByName(nome)->AsString(); };
  const QString base = EnderecoServidorEdoc(campo("edoc_host"), campo("edoc_porta"));
  const QString mensageiro = campo("mensageiro");
  const QString cnpjEmpresa = campo("cnpj");

  TQuery cache;
  cache.SetDatabaseName("Data_Base");
  // A reply up to one day old is reused for the same document and state. The document is compared
  // as text, so the same number with and without punctuation makes two entries.
  cache.SQL()->SetText(
      "select xml from KOVRA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)");
  cache.ParamByName("pCNPJ")->SetAsString(CNPJ);
  cache.ParamByName("pUF")->SetAsString(UF);
  cache.Open();
  QString resposta;
  // Takes the first stored reply that carries a cStat; rows without one are passed over, and if
  // none has it the registry is asked.
  for (; !cache.Eof() && resposta.isEmpty(); cache.Next())
    if (!GetValueTag("cStat", cache.FieldByName("xml")->AsString()).isEmpty())
      resposta = cache.FieldByName("xml")->AsString();
  const bool doCache = !resposta.isEmpty();

  try {
    // The mensageiro parameter picks the channel: "N" uses the local component and any other value
    // the HTTP manager. "M" adds the company headers and basic authentication to the same request.
    if (!doCache && mensageiro != "N") {
      TIdHTTP http;
      http.Request.Accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
      http.Request.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
      // The registry may take long; the screen waits 12 s at most on any channel.
      http.ReadTimeout = 12000;
      http.ConnectTimeout = 12000;
      if (mensageiro == "M") {
        http.Request.CustomHeaders = QStringList{"encode: true", "cnpj: " + cnpjEmpresa, "grupo: " + campo("edoc_grupo")};
        http.Request.BasicAuthentication = true;
        http.Request.Username = campo("edoc_usuario");
        http.Request.Password = campo("edoc_senha");
      }
      resposta = http.Get(base + "/ManagerAPIWeb/nfe/conscad?grupo=" + URLEncode(campo("edoc_grupo")) +
                          "&cnpj=" + URLEncode(cnpjEmpresa) + "&CNPJConsCad=" + URLEncode(CNPJ) +
                          "&UF=" + URLEncode(UF));
    } else if (!doCache) {
      // The unique_ptr releases the component even when the query throws.
      auto nfe = std::make_unique<TspdNFe>();
      nfe->SetDiagnosticMode(false);
      nfe->SetAtualizarArquivoServidores(false);
      const QString config = QDir(ProgramFolder()).filePath("nfeConfig.ini");
      // The company, its state and the certificate are set when the configuration file exists;
      // without the file the component is queried with its own defaults.
      if (QFileInfo::exists(config)) {
        nfe->LoadConfig(config);
        nfe->SetCNPJ(SomenteNumeros(cnpjEmpresa));
        nfe->SetUF(campo("UF"));
        nfe->SetCaminhoCertificado(campo("CaminhoCertificado"));
        nfe->SetSenhaCertificado(campo("SenhaCertificado"));
      }
      // The registry message carries the tax number as digits alone.
      resposta = nfe->ConsultarCadastro(SomenteNumeros(CNPJ), "CNPJ", UF);
    }
    // The raw reply is kept before it is parsed, since ConsultaCNPJ goes through it again when it
    // holds several registrations.
    Cadastro.XML = resposta;

    // A reply from the cache is not written back, so its age is not renewed. One without cStat, or
    // longer than 4000 characters, is still used but is asked for again next time.
    if (!doCache && resposta.size() <= 4000 && !GetValueTag("cStat", resposta).isEmpty()) {
      TQuery grava;
      grava.SetDatabaseName("Data_Base");
      // One block drops the old entries, removes the pair's previous reply and inserts the new
      // one, so the pair does not pile up rows.
      grava.SQL()->SetText(
          "begin\r\n"
          "delete KOVRA.CACHE_CADASTRO where data <= trunc(sysdate-2);\r\n"
          "delete KOVRA.CACHE_CADASTRO where cnpj = :pCNPJ and uf= :pUF;\r\n"
          "insert into KOVRA.CACHE_CADASTRO(cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML);\r\n"
          "end;");
      grava.ParamByName("pCNPJ")->SetAsString(CNPJ);
      grava.ParamByName("pUF")->SetAsString(UF);
      grava.ParamByName("pXML")->SetAsString(resposta);
      grava.ExecSQL();
    }

    if (resposta.contains("EXCEPTION") || resposta.contains("EspdManNFeException")) {
      Cadastro.SituacaoRetorno.clear();
      Cadastro.SituacaoCadastro.clear();
      QString motivo = resposta;
      // The order of the markers matters: the match ignores case, so removing "EXCEPTION" first
      // would cut the longer name and leave "EspdManNFe" in the message.
      // "EXCEPTION|EspdManNFeException;Timeout" ends as "Timeout".
      for (const char *marca : {"EspdManNFeException", "EXCEPTION", "|", ";"})
        motivo.replace(marca, "", Qt::CaseInsensitive);
      Cadastro.MotivoRetorno = motivo;
      return;
    }
    // The taxpayer's fields are read inside the first infCad block, because tags such as UF and
    // CNPJ can also occur outside it. The status and its reason belong to the whole reply.
    const QString infCad = GetValueTag("infCad", resposta);
    Cadastro.SituacaoCadastro = GetValueTag("cSit", infCad);
    Cadastro.SituacaoRetorno = GetValueTag("cStat", resposta);
    Cadastro.MotivoRetorno = GetValueTag("xMotivo", resposta);
    Cadastro.Nome = Decodifica(GetValueTag("xNome", infCad));
    Cadastro.Fantasia = Decodifica(GetValueTag("xFant", infCad));
    Cadastro.CNPJ = GetValueTag("CNPJ", infCad);
    Cadastro.IE = GetValueTag("IE", infCad);
    Cadastro.UF = GetValueTag("UF", infCad);
    LeEndereco(infCad, Cadastro);
    Cadastro.CEP = SomenteNumeros(GetValueTag("CEP", infCad));
    Cadastro.RegimeApuracao = GetValueTag("xRegApur", infCad);
    Cadastro.CNAE = GetValueTag("CNAE", infCad);
  } catch (const std::exception &e) {
    Cadastro.SituacaoRetorno.clear();
    Cadastro.SituacaoCadastro.clear();
    // the component's failure as the clerk reads it, without its class and member, as the
    // manager's reply above
    Cadastro.MotivoRetorno = TextoDaFalha(e);
  }
}

// Gives 0 for a registration whose cSit is "1", 1 for one in another situation, and -1 when the
// status is neither 111 nor 112. It also fills XMLCadastro and the labels of the address panel.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF) {
  Progresso(QString::fromUtf8("Incializando variáveis de ambiente"));
  Inicializa(CodigoEmpresa);
  _TipoDocumento = tdCNPJ;
  _Documento = CNPJ;
  Progresso("Manager eDoc Consultando Sefaz");
  TXMLCadastro c;
  try {
    ConsultaCadastroSefaz(CNPJ, UF, c);
    XMLCadastro.XML = c.XML;
    Progresso("Analisando retorno");
    XMLCadastro.SituacaoRetorno = c.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = c.MotivoRetorno;
    Progresso("Retorno: " + c.SituacaoRetorno + " - " + c.MotivoRetorno);
  } catch (const std::exception &) {
    XMLCadastro.SituacaoRetorno.clear();
    Progresso(QString::fromUtf8("Conexão com eDoc falhou"));
  }
  const auto mostra = [this](const TXMLCadastro &m) {
    L_nome->SetCaption(m.Nome);
    R_endereco1->SetCaption(m.Endereco + " " + m.Numero + " " + m.Bairro + " " + m.Cidade + "-" + m.UF);
    L_cep->SetCaption(m.CEP);
  };
  // Status 111 means a single registration, which is already parsed in c. It is taken over whole,
  // and the CEP gets its hyphen before it is shown and looked up.
  if (XMLCadastro.SituacaoRetorno == "111") {
    const QString xml = XMLCadastro.XML, retorno = XMLCadastro.SituacaoRetorno, motivo = XMLCadastro.MotivoRetorno;
    XMLCadastro = c;
    XMLCadastro.XML = xml;
    XMLCadastro.SituacaoRetorno = retorno;
    XMLCadastro.MotivoRetorno = motivo;
    XMLCadastro.CEP = ComHifen(XMLCadastro.CEP);
    mostra(XMLCadastro);
    return XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
  }
  if (XMLCadastro.SituacaoRetorno != "112") return -1;

  // Status 112 means several registrations. The state registration number held for this customer,
  // reduced to digits, helps to choose among them; it stays empty when the customer is unknown.
  TQuery ie;
  ie.SetDatabaseName("Data_Base");
  ie.SQL()->SetText("select kovra.so_numero(c.inscricao_estadual) inscricao_estadual\r\nfrom kovra_fin.cliente c\r\n"
                    "where kovra.so_numero(c.cgc) = kovra.so_numero(:CNPJ)");
  ie.ParamByName("CNPJ")->SetAsString(CNPJ);
  ie.Open();
  const QString inscricao = ie.IsEmpty() ? QString() : ie.FieldByName("inscricao_estadual")->AsString();
  int resultado = 0;
  QString resto = XMLCadastro.XML;
  // Goes through the infCad blocks in order, cutting each off the remaining text; 9 is the length
  // of "</infCad>". It stops at the block with the customer's own number or at the first with cSit
  // "1". With situations 0, 1, 1 and no matching number it stops at the second and returns 0. If
  // nothing qualifies, the last block stays in XMLCadastro and the result is 1.
  for (;;) {
    const qsizetype inicio = resto.indexOf("<infCad>"), fim = resto.indexOf("</infCad>");
    if (inicio < 0 || fim < 0) break;
    const QString bloco = resto.mid(inicio, fim + 9 - inicio);
    resto = resto.mid(fim + 9);
    TXMLCadastro &x = XMLCadastro;
    x.SituacaoCadastro = GetValueTag("cSit", bloco);
    x.Nome = Decodifica(GetValueTag("xNome", bloco));
    x.Fantasia = Decodifica(GetValueTag("xFant", bloco));
    x.CNPJ = GetValueTag("CNPJ", bloco);
    x.IE = GetValueTag("IE", bloco);
    x.RegimeApuracao = GetValueTag("xRegApur", bloco);
    x.CNAE = GetValueTag("CNAE", bloco);
    x.UF = GetValueTag("UF", bloco);
    if (bloco.contains("<ender>")) {
      LeEndereco(bloco, x);
      x.CEP = ComHifen(GetValueTag("CEP", bloco));
      mostra(x);
    }
    resultado = x.SituacaoCadastro == "1" ? 0 : 1;
    if (x.IE == inscricao || x.SituacaoCadastro == "1") break;
  }
  return resultado;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ) {
  _CodigoEmpresa = CodigoEmpresa;
  _TipoDocumento = tdCNPJ;
  _Documento = CNPJ;
  // The members above are set first because showing the form reads them. The query itself waits
  // for the user to pick a state and press the button, which stores the code returned here.
  ShowModal();
  return _Resultado;
}

void TF_SEFAZ::cxButton1Click(TComponent *) {
  _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
  // A registration without a CEP skips this lookup and keeps its code, so the panel below opens
  // with the registry's address.
  if ((_Resultado == 0 || _Resultado == 1) && !XMLCadastro.CEP.isEmpty()) {
    Progresso("Validando CEP...");
    switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
    case -1:
      LProgresso->SetCaption(QString::fromUtf8("CEP não encontrado!"));
      R_endereco2->SetCaption(QString::fromUtf8("CEP não encontrado!"));
      R_endereco2->SetEnabled(false);
      // Code 3 still opens the panel, where the registry's address remains as the choice.
      _Resultado = 3;
      break;
    case 0: {
      const TDadosCEP &d = _F_CEP->Dados;
      LProgresso->SetCaption(QString::fromUtf8("Escolha o endereço e clique em \"Confirmar\"."));
      R_endereco2->SetCaption(d.Endereco + " " + d.Bairro + " " + d.Municipio + "-" + d.UF);
      _Resultado = 0;
      break;
    }
    case 9:
      LProgresso->SetCaption(QString::fromUtf8("Problema de comunicação com WebService CEP. Verifique sua conexão com "
                                               "a Internet e tente consultar novamente."));
      // Code 9 stands for a CEP service that could not be reached; it leads to the offer of
      // another query and not to the panel.
      _Resultado = 9;
      break;
    }
  }
  if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
    SetClientHeight(v_Height);
    Panel1->SetVisible(true);
    b_confirmar->SetEnabled(true);
  } else if (_Resultado == -1 || _Resultado == 9) {
    if (MessageDlg("Deseja efetuar nova consulta?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      if (cmbUF->CanFocus()) cmbUF->SetFocus();
      // Abort raises a silent exception that leaves the handler before a modal result is set, so
      // the form stays open for another state. Answering no closes it as cancelled.
      Abort();
    }
    SetModalResult(mrCancel);
  }
}

void TF_SEFAZ::b_confirmarClick(TComponent *) {
  // Choosing the CEP address replaces street, district, city and state, and clears the number
  // because it belonged to the registry's address. The name, registration and CEP stay as the
  // registry gave them. With the first option XMLCadastro is left as it is.
  if (R_endereco2->Checked()) {
    const TDadosCEP &d = _F_CEP->Dados;
    XMLCadastro.Endereco = d.Endereco;
    XMLCadastro.Bairro = d.Bairro;
    XMLCadastro.Cidade = d.Municipio;
    XMLCadastro.UF = d.UF;
    XMLCadastro.Numero.clear();
  }
  SetModalResult(mrOk);
}
