/*
 * Prints or shows documents made from models kept in the database. Entering a model number in the
 * dialog builds one input field for each of its parameters not marked internal, and processa then
 * reads the model and branches on its TIPO. "R" loads a report template over the model's queries;
 * any other type merges each row of the master queries into a file copy, which is opened or turned
 * into PDF and printed. Both ways share the engine in Motor and keep one order: criaConsultas
 * creates the queries, atribuiParametros fills them from the fields, and only then are they read.
 */
#include "U_ImprimeDocumento.h"

#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

#include <C_PesquisaGlobal5.h>
#include <ComCtrls.h>
#include <Dialogs.h>
#include <ReportComponents.h>
#include <ReportTemplate.h>
#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

TF_ImprimeDocumento *F_ImprimeDocumento = nullptr;

// Limits the models to folders whose group is granted to the connected database user. The text
// ends inside its WHERE, so a caller may append " AND ..." to it, as processa does, or wrap it as
// "(...) X" and filter outside; an ORDER BY added here would break the first use.
const char *const SQLModelosPermitidos =
    "SELECT M.ID_MODELO_DOCUMENTO, M.DESCRICAO, M.NOME_ARQUIVO, M.MODELO, M.TIPO"
    " FROM KOVRA.MODELO_DOCUMENTO M"
    " WHERE M.ID_GRUPO_DOCUMENTO_PASTA IN (SELECT P.ID_GRUPO_DOCUMENTO_PASTA"
    " FROM KOVRA.GRUPO_DOCUMENTO_PASTA P, KOVRA.GRUPO_DOCUMENTO_USUARIO U"
    " WHERE P.ID_GRUPO_DOCUMENTO = U.ID_GRUPO_DOCUMENTO AND U.USUARIO LIKE TRIM(USER))";

namespace {

const char *const TituloAdvertencia = ".:: Advertência ::.";
const char *const TituloAviso = ".:: Aviso ::.";
const char *const FalhaModelo =
    "Não foi possível acessar o modelo do OpenOffice.\nVerifique se existe layout do modelo cadastrado ou se o mesmo "
    "não está sendo visualizado!";
const char *const SemSoftware =
    "Não existe nenhum Software necessário para visualizar o documento!\nVerifique a instalação do Microsoft Office ou "
    "OpenOffice";

// Only the file's own name: the name comes from the model's row and must not leave the folder.
QString NomeSeguro(const QString &nome) {
  // Backslashes are turned first because QFileInfo takes only "/" as a separator on every
  // platform: "modelos\carta.docx" gives "carta.docx". A name that is empty or ends in a separator
  // leaves nothing and falls back to the default.
  QString n = QFileInfo(QString(nome).replace('\\', '/')).fileName();
  return n.isEmpty() ? QStringLiteral("documento.docx") : n;
}

}  // namespace

// ---- The model engine ------------------------------------------------------------------

void TModeloDocumentoMotor::criaConsultas(double IdModelo, char Modo) {
  // The previous set goes first, since the new components get names built from NOME under the same
  // owner and would clash with the old ones when the same model is built again.
  destroiConsultas();
  Parametros.clear();
  auto parametros = NovaConsulta(
      "SELECT NOME, TIPO, VALOR_DEFAULT, ORDEM, PARAMETRO_INTERNO FROM KOVRA.MODELO_DOCUMENTO_PARAMETRO"
      " WHERE ID_MODELO_DOCUMENTO = :ID ORDER BY ORDEM");
  parametros->ParamByName("ID")->SetAsFloat(IdModelo);
  for (parametros->Open(); !parametros->Eof(); parametros->Next())
    Parametros.push_back({parametros->FieldByName("NOME")->AsString(), parametros->FieldByName("TIPO")->AsString(),
                          parametros->FieldByName("VALOR_DEFAULT")->AsString(), parametros->FieldByName("ORDEM")->AsInteger(),
                          parametros->FieldByName("PARAMETRO_INTERNO")->AsInteger() == 1});
  // Masters come first through NULLS FIRST, so a detail finds its master already in fontes. Rows
  // with PESQUISA = 1 only serve the lookups of the dialog's fields and are not built here.
  auto consultas = NovaConsulta(
      "SELECT ID_MODELO_DOCUMENTO_QUERY, NOME, COMANDO_SQL, ID_QUERY_MASTER FROM KOVRA.MODELO_DOCUMENTO_QUERY"
      " WHERE ID_MODELO_DOCUMENTO = :ID AND NVL(PESQUISA, 0) <> 1"
      " ORDER BY ID_QUERY_MASTER NULLS FIRST, ID_MODELO_DOCUMENTO_QUERY");
  consultas->ParamByName("ID")->SetAsFloat(IdModelo);
  std::map<double, TDataSource *> fontes;
  for (consultas->Open(); !consultas->Eof(); consultas->Next()) {
    const QString nome = consultas->FieldByName("NOME")->AsString();
    auto *q = new TQuery(dono);
    q->SetName(prefixo + nome);
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(consultas->FieldByName("COMANDO_SQL")->AsString());
    // Tag keeps the role of the query: 0 for a master, 1 for a detail. Mestres relies on it to
    // choose the queries whose rows become copies.
    q->SetTag(consultas->FieldByName("ID_QUERY_MASTER")->IsNull() ? 0 : 1);
    objetos.push_back(q);
    for (int i = 0; i < q->ParamCount(); ++i) {
      TParam *p = q->Params().Items(i);
      // Parameters are matched by name whatever the case, and the type set here decides later how
      // atribuiParametros converts the typed text. An internal parameter gets its type but no
      // default value.
      for (const TParametroModelo &m : Parametros) {
        if (m.nome.toUpper() != p->Name().toUpper()) continue;
        if (m.tipo == "Caracter") p->SetDataType(ftString);
        else if (m.tipo == "Numérico") p->SetDataType(ftFloat);
        else if (m.tipo == "Data") p->SetDataType(ftDateTime);
        if (!m.interno) {
          // An empty default becomes null rather than zero or an empty text. Otherwise "1,5" is
          // stored as 1.5 in a numeric parameter, and a date default must be written as
          // dd/MM/yyyy.
          if (m.valorDefault.isEmpty()) p->Clear();
          else if (p->DataType() == ftFloat) p->SetAsFloat(QString(m.valorDefault).replace(',', '.').toDouble());
          else if (p->DataType() == ftDateTime) p->SetAsDateTime(QDateTime::fromString(m.valorDefault, "dd/MM/yyyy"));
          else p->SetAsString(m.valorDefault);
        }
      }
    }
    auto *ds = new TDataSource(dono);
    ds->SetName("RBds_" + nome);
    ds->SetDataSet(q);
    // The order of objetos is query, source, pipeline, each after what it reads; destroiConsultas
    // walks it backwards, so new kinds of component must be added after the ones they depend on.
    objetos.push_back(ds);
    fontes[consultas->FieldByName("ID_MODELO_DOCUMENTO_QUERY")->AsFloat()] = ds;
    // With the link on, a detail takes its parameters from the current row of its master. A detail
    // whose master is not in fontes stays unlinked, without an error.
    if (LigaDetalhes && !consultas->FieldByName("ID_QUERY_MASTER")->IsNull()) {
      auto mestre = fontes.find(consultas->FieldByName("ID_QUERY_MASTER")->AsFloat());
      if (mestre != fontes.end()) q->SetDataSource(mestre->second);
    }
    // Pipelines feed the report template only; in mode 'D' mesclaDocumento reads the fields
    // straight from the queries.
    if (Modo == 'R') {
      auto *pp = new TppDBPipeline(dono);
      pp->SetName("RBpp_" + nome);
      pp->SetDataSource(ds);
      objetos.push_back(pp);
    }
  }
}

// Pointers obtained from Consultas or Mestres are dead after this call. Calling it again finds the
// list empty and does nothing, which lets several callers clean up without asking who did it
// before.
void TModeloDocumentoMotor::destroiConsultas() {
  // details and pipelines go before what they read
  for (auto it = objetos.rbegin(); it != objetos.rend(); ++it) delete *it;
  objetos.clear();
}

// Picks the queries out of the mixed list in the order they were created. The pointers stay owned
// by the engine and must not be deleted by the caller.
std::vector<TQuery *> TModeloDocumentoMotor::Consultas() const {
  std::vector<TQuery *> r;
  for (TComponent *c : objetos)
    if (auto *q = dynamic_cast<TQuery *>(c)) r.push_back(q);
  return r;
}

std::vector<TQuery *> TModeloDocumentoMotor::Mestres() const {
  std::vector<TQuery *> r;
  for (TQuery *q : Consultas())
    if (q->Tag() == 0) r.push_back(q);
  return r;
}

// Returns the paths of the copies that were written, one for each master row that merged well.
// Numero belongs to the caller and keeps counting across masters, so two masters of two rows each,
// starting at 0 with "carta.docx", give carta0.docx to carta3.docx and do not overwrite one
// another.
QStringList TModeloDocumentoMotor::mesclaDocumento(const QByteArray &Modelo, const QString &NomeArquivo,
                                                   const QString &DiretorioTemp, int &Numero, bool SemMestreCopiaUnica,
                                                   const std::function<void(const QString &)> &Falha) {
  const QString arquivo = QDir(DiretorioTemp).filePath(NomeSeguro(NomeArquivo));
  QFile modelo(arquivo);
  // The model itself is written under its own name first; when that fails, the reason goes to
  // Falha and no row is tried.
  if (!modelo.open(QIODevice::WriteOnly) || modelo.write(Modelo) != Modelo.size()) {
    Falha(modelo.errorString());
    return {};
  }
  modelo.close();
  const QFileInfo info(arquivo);
  QStringList copias;
  const std::vector<TQuery *> mestres = Mestres();
  if (mestres.empty()) {
    // Without a master query there are no rows to merge, so the unmerged model counts as the
    // single copy if the caller asked for that, and otherwise nothing is returned.
    if (SemMestreCopiaUnica) copias << arquivo;
    return copias;
  }
  for (TQuery *q : mestres) {
    // An open query ignores Open, so it is closed first to run again with the parameters now set.
    q->Close();
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
      // The number is used up before the merge is tried, so a failed row leaves a gap: if the
      // second of three rows fails, the result is copies 0 and 2.
      const QString copia = info.dir().filePath(info.completeBaseName() + QString::number(Numero++) + "." + info.suffix());
      try {
        TMergeValues valores;
        // Every field of the row is offered to the merge as text under its column name, so the
        // placeholders in the model have to match the columns of COMANDO_SQL.
        for (int i = 0; i < q->FieldCount(); ++i)
          valores.append({q->Fields().Fields(i)->FieldName(), q->Fields().Fields(i)->AsString()});
        const QByteArray mesclado = MergeDocument(Modelo, valores);
        QFile f(copia);
        if (!f.open(QIODevice::WriteOnly) || f.write(mesclado) != mesclado.size())
          throw EMailMergeError(copia + ": " + f.errorString());
        copias << copia;
      } catch (const std::exception &e) {
        // A failed row, whether in the merge or in writing the file, is reported here and the loop
        // goes on with the next one.
        Falha(QString::fromUtf8(e.what()));
      }
    }
  }
  return copias;
}

// Atual is a reference to the caller's pointer: the report of the previous run is deleted and the
// new one stored there, still alive on return. The model query, its source and its pipeline are
// owned by the report and go away with it.
void TModeloDocumentoMotor::relatorio(double IdModelo, bool Visualiza, TF_Print_Form5 *Form,
                                      const std::function<void()> &Atribui, TppReport *&Atual) {
  delete Atual;
  auto *report = Atual = new TppReport(Form);
  auto *modelo = new TQuery(report);
  modelo->SetDatabaseName("Data_Base");
  modelo->SQL()->SetText(QString("SELECT * FROM (") + SQLModelosPermitidos + ") X WHERE ID_MODELO_DOCUMENTO = :ID");
  modelo->ParamByName("ID")->SetAsFloat(IdModelo);
  auto *fonte = new TDataSource(report);
  fonte->SetDataSet(modelo);
  auto *pipeline = new TppDBPipeline(report);
  pipeline->SetName("ppModeloDocumento");
  pipeline->SetDataSource(fonte);
  modelo->Open();
  // the template names the model's pipelines: they exist before it is loaded
  criaConsultas(IdModelo, 'R');
  // The values go in after criaConsultas has created the parameters and before the layout is
  // loaded and run, so the report reads its data with the user's values.
  if (Atribui) Atribui();
  TReportTemplate layout(*report);
  // The template is looked up through the pipeline by its DESCRICAO and taken from the MODELO
  // column.
  layout.DatabaseSettings() = {pipeline, "DESCRICAO", "MODELO", modelo->FieldByName("DESCRICAO")->AsString()};
  layout.LoadFromDatabase();
  if (Visualiza) {
    report->SetDeviceType("Screen");
    Form->Preview(report);
  } else {
    report->SetDeviceType("Printer");
    report->Print();
  }
}

// Converts each copy to PDF in Pasta, prints it and waits for the job before starting the next.
// Pasta is joined to "office-profile" without a separator, so it must end in one for the profile
// to lie inside it. Copies below 1 counts as 1.
void ImprimeCopiasOffice(const QStringList &Copias, const QString &Pasta, const QString &Impressora, int Copies) {
  for (const QString &copia : Copias) {
    try {
      const QString pdf = ConvertToPdf(copia, Pasta, Pasta + "office-profile");
      WaitForJob(PrintFile(pdf, Impressora, Copies < 1 ? 1 : Copies, QFileInfo(copia).fileName()));
    } catch (const std::exception &) {
      // a copy that cannot be printed does not hold back the others
    }
  }
}

// ---- The dialog --------------------------------------------------------------------------

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent *AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_ImprimeDocumento");
  SetCaption("Impressão de Documentos");
  SetClientWidth(480);
  SetClientHeight(alturaBase);
  lblDocumento = CreateControl<TLabel>(this, this, "lblDocumento");
  lblDocumento->SetCaption("Modelo");
  lblDocumento->SetAlignment(taRightJustify);
  lblDocumento->SetBounds(2, 56, 100, 17);
  edtDocumento = CreateControl<TEdit>(this, this, "edtDocumento");
  edtDocumento->SetBounds(104, 52, 70, 21);
  btnDocumento = CreateControl<TSpeedButton>(this, this, "btnDocumento");
  btnDocumento->SetCaption("...");
  btnDocumento->SetBounds(176, 52, 23, 21);
  lblDescricao = CreateControl<TLabel>(this, this, "lblDescricao");
  lblDescricao->SetCaption("<Nenhum>");
  lblDescricao->SetBounds(204, 56, 270, 17);
  gbParametros = CreateControl<TGroupBox>(this, this, "gbParametros");
  gbParametros->SetCaption("Parâmetros");
  gbParametros->SetBounds(4, 80, 472, 25);
  btnDocumento->OnClick = [this](TComponent *s) { btnDocumentoClick(s); };
  edtDocumento->OnExit = [this](TComponent *s) { edtDocumentoExit(s); };
  // These keys load the model without waiting for the field to lose the focus; the OnExit that may
  // follow finds the same number and returns early.
  edtDocumento->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == 13 || Key == 9) edtDocumentoExit(s);
  };
  const QString temp = RetornaDiretorioTemporario();
  DiretorioTemp = temp;
  Motor = std::make_unique<TModeloDocumentoMotor>(this, "RBqry_");
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() {
  Motor.reset();
  liberaOffice();
}

void TF_ImprimeDocumento::advertencia(const QString &Texto, int Icone) { Application->MessageBox(Texto, TituloAdvertencia, Icone); }

void TF_ImprimeDocumento::aviso(const QString &Texto) { Application->MessageBox(Texto, TituloAviso, MB_ICONINFORMATION); }

void TF_ImprimeDocumento::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  edtDocumento->SetFocus();
}

void TF_ImprimeDocumento::btnDocumentoClick(TComponent *) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open(QString("SELECT ID_MODELO_DOCUMENTO \"Código\", DESCRICAO \"Descrição\" FROM (") +
                              SQLModelosPermitidos + ") X",
                          1, escolhido, "DESCRICAO");
  if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
  edtDocumento->SetText(escolhido.toString());
  // Setting the text from code does not raise OnExit, so the model is loaded by calling the
  // handler directly.
  edtDocumentoExit(edtDocumento);
}

// The inputs belong to gbParametros, so deleting its components from the last one removes them
// all, labels and buttons included. CamposParametro only points at them and has to be emptied
// along with them. The heights return to the values from which montaParametros grows them.
void TF_ImprimeDocumento::limpaParametros() {
  while (gbParametros->ComponentCount() > 0) delete gbParametros->Components(gbParametros->ComponentCount() - 1);
  CamposParametro.clear();
  gbParametros->SetHeight(25);
  SetClientHeight(alturaBase);
}

// Loads the model whose number is typed and rebuilds its parameter fields. Everything tied to the
// former model is dropped first, so an empty number leaves the dialog blank. Text that is not a
// number converts to 0 and ends in the not-found warning.
void TF_ImprimeDocumento::edtDocumentoExit(TComponent *) {
  const double id = edtDocumento->Text().trimmed().toDouble();
  // An unchanged number keeps the fields and what was typed in them. processa and the SemTela
  // methods depend on this, because they call the handler again after the fields were filled;
  // without the early return the values would fall back to the defaults.
  if (id == AntigoDocumento && AntigoDocumento != 0) return;
  Motor->destroiConsultas();
  liberaOffice();
  NovoDocumento = id;
  AntigoDocumento = id;
  limpaParametros();
  lblDescricao->SetCaption("<Nenhum>");
  if (edtDocumento->Text().trimmed().isEmpty()) return;
  auto q = NovaConsulta(QString("SELECT DESCRICAO FROM (") + SQLModelosPermitidos + ") X WHERE ID_MODELO_DOCUMENTO = :ID");
  q->ParamByName("ID")->SetAsFloat(id);
  q->Open();
  if (q->Eof()) {
    // Back to 0 so that the same number is looked up again next time instead of passing as already
    // loaded. Abort then raises its silent exception, which also stops processa when the call came
    // from there.
    AntigoDocumento = 0;
    advertencia("Atenção! Documento não localizado. Por favor verifique.", MB_ICONWARNING);
    Abort();
  }
  lblDescricao->SetCaption(q->FieldByName("DESCRICAO")->AsString());
  montaParametros();
}

// Creates one row for each parameter not marked internal, in ORDEM. Each input is named after its
// parameter, which is how CampoParametro finds it later, and its label, button and description use
// the same name with a prefix.
void TF_ImprimeDocumento::montaParametros() {
  auto q = NovaConsulta(
      "SELECT NOME, LABEL, TIPO, VALOR_DEFAULT, TAMANHO, ORDEM, PESQUISA_DESCRICAO FROM KOVRA.MODELO_DOCUMENTO_PARAMETRO"
      " WHERE ID_MODELO_DOCUMENTO = :ID AND NVL(PARAMETRO_INTERNO, 0) <> 1 ORDER BY ORDEM");
  q->ParamByName("ID")->SetAsFloat(NovoDocumento);
  int topo = 20;
  const int limite = Screen->Height() - 70;
  // The group box always grows, but the form stops 70 pixels short of the screen height: on a
  // screen 768 high it grows no further than 698.
  const auto cresce = [&](int n) {
    gbParametros->SetHeight(gbParametros->Height() + n);
    if (ClientHeight() + n <= limite) SetClientHeight(ClientHeight() + n);
  };
  for (q->Open(); !q->Eof(); q->Next()) {
    const QString nome = q->FieldByName("NOME")->AsString();
    const QString tipo = q->FieldByName("TIPO")->AsString().toUpper();
    const int tamanho = q->FieldByName("TAMANHO")->IsNull() ? 120 : q->FieldByName("TAMANHO")->AsInteger();
    cresce(25);
    auto *rotulo = CreateControl<TLabel>(gbParametros, gbParametros, "lbl" + nome);
    rotulo->SetCaption(q->FieldByName("LABEL")->AsString());
    rotulo->SetAlignment(taRightJustify);
    rotulo->SetBounds(2, topo + 3, 100, 17);
    TWinControl *campo = nullptr;
    int altura = 21;
    // A date starts at today, without looking at VALOR_DEFAULT; only the plain text field is
    // filled from it.
    if (tipo == "DATA") {
      auto *data = CreateControl<TDateTimePicker>(gbParametros, gbParametros, nome);
      data->SetFormat("dd/MM/yyyy");
      data->SetDate(CurrentDate());
      campo = data;
    } else if (tipo == "LISTA DE VALORES") {
      auto *lista = CreateControl<TMemo>(gbParametros, gbParametros, nome);
      lista->SetScrollBars(ssVertical);
      lista->SetHint("Pressione Ctrl+ENTER para adicionar itens");
      lista->SetShowHint(true);
      altura = 50;
      // The 25 already added fits a one-line field of 21 plus the gap of 4; the memo is 50 high,
      // so its row needs about 28 more.
      cresce(28);
      campo = lista;
    } else {
      auto *texto = CreateControl<TEdit>(gbParametros, gbParametros, nome);
      texto->SetText(q->FieldByName("VALOR_DEFAULT")->AsString());
      texto->OnExit = [this](TComponent *s) { parametroExit(s); };
      campo = texto;
    }
    campo->SetBounds(104, topo, tamanho, altura);
    // Tag carries ORDEM, which atribuiParametros uses as the key under which the lines of a list
    // are stored, so two lists of one model need different ORDEM values.
    campo->SetTag(q->FieldByName("ORDEM")->AsInteger());
    CamposParametro.push_back(campo);
    if (q->FieldByName("PESQUISA_DESCRICAO")->AsInteger() == 1) {
      auto *botao = CreateControl<TSpeedButton>(gbParametros, gbParametros, "psq" + nome);
      botao->SetCaption("...");
      botao->SetBounds(104 + tamanho + 2, topo, 23, 21);
      // The handler gets the field, not the button, as its sender, because pesquisaParametroClick
      // looks up the query by the field's name.
      botao->OnClick = [this, campo](TComponent *) { pesquisaParametroClick(campo); };
      campo->OnKeyDown = [botao](TComponent *, int &Key, TShiftState) {
        if (Key == 114) botao->Click();
      };
      // Only these types get a description label; for the others parametroExit finds no "lblPsq"
      // component and returns.
      if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
        auto *descricao = CreateControl<TLabel>(gbParametros, gbParametros, "lblPsq" + nome);
        descricao->SetCaption("");
        descricao->Font()->SetStyle({fsBold});
        descricao->Font()->SetColor(clNavy);
        descricao->SetBounds(104 + tamanho + 28, topo + 3, 200, 17);
      }
    }
    topo += altura + 4;
  }
}

// Returns null for a parameter that has no field, such as an internal one; callers then leave that
// parameter as it is.
TControl *TF_ImprimeDocumento::CampoParametro(const QString &Nome) const {
  for (TWinControl *c : CamposParametro)
    if (c->Name().compare(Nome, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

QString TF_ImprimeDocumento::retornaSqlPesquisa(const QString &Nome) {
  auto q = NovaConsulta(
      "SELECT Q.COMANDO_SQL FROM KOVRA.MODELO_DOCUMENTO_QUERY Q, KOVRA.MODELO_DOCUMENTO_PARAMETRO P"
      " WHERE Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY AND P.ID_MODELO_DOCUMENTO = :ID"
      " AND UPPER(P.NOME) = UPPER(:NOME)");
  q->ParamByName("ID")->SetAsFloat(NovoDocumento);
  q->ParamByName("NOME")->SetAsString(Nome);
  q->Open();
  return q->FieldByName("COMANDO_SQL")->AsString();
}

void TF_ImprimeDocumento::pesquisaParametroClick(TComponent *Sender) {
  auto *campo = dynamic_cast<TWinControl *>(Sender);
  if (!campo) return;
  QString sql = retornaSqlPesquisa(campo->Name());
  if (sql.isEmpty()) return;
  QVariant escolhido;
  if (auto *lista = dynamic_cast<TMemo *>(campo)) {
    // the other fields' values are bound into the lookup, never written into its text
    atribuiParametros();
    auto q = NovaConsulta(sql);
    for (int i = 0; i < q->ParamCount(); ++i) {
      TParam *p = q->Params().Items(i);
      if (TControl *c = CampoParametro(p->Name())) {
        if (auto *d = dynamic_cast<TDateTimePicker *>(c)) p->SetAsDateTime(QDateTime(d->Date(), QTime(0, 0)));
        else if (auto *m = dynamic_cast<TMemo *>(c)) p->SetAsString(m->Lines()->Count() ? m->Lines()->Strings(0) : QString());
        else if (auto *e = dynamic_cast<TEdit *>(c)) p->SetAsString(e->Text());
      }
    }
    F_PesquisaGlobal5->Open(sql, 1, escolhido);
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    // A list gains the choice as one more line, while a plain field below has its text replaced.
    lista->Lines()->Add(escolhido.toString());
    return;
  }
  F_PesquisaGlobal5->Open(sql, 1, escolhido);
  if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
  if (auto *e = dynamic_cast<TEdit *>(campo)) e->SetText(escolhido.toString());
  // The text was set from code, so the description beside the field is refreshed here.
  parametroExit(campo);
}

// Shows beside a field the description that belongs to the typed code. The lookup must return the
// code in its first column and the description in its second. With "SELECT ID, NOME ..." and the
// text 15, the filter becomes TO_CHAR(X.ID) = '15' and the label shows NOME.
void TF_ImprimeDocumento::parametroExit(TComponent *Sender) {
  auto *e = dynamic_cast<TEdit *>(Sender);
  if (!e) return;
  auto *descricao = dynamic_cast<TLabel *>(gbParametros->FindComponent("lblPsq" + e->Name()));
  if (!descricao) return;
  if (e->Text().trimmed().isEmpty()) {
    descricao->SetCaption("");
    return;
  }
  const QString sql = retornaSqlPesquisa(e->Name());
  if (sql.isEmpty()) return;
  auto q = NovaConsulta(sql);
  // Opened only to learn the name of the first column, which the filter needs; the typed value
  // itself is bound as a parameter.
  q->Open();
  if (q->FieldCount() < 2) return;
  const QString primeira = q->Fields().Fields(0)->FieldName();
  auto filtro = NovaConsulta("SELECT * FROM (" + sql + ") X WHERE TO_CHAR(X." + primeira + ") = :VALOR_PESQUISA");
  filtro->ParamByName("VALOR_PESQUISA")->SetAsString(e->Text().trimmed());
  filtro->Open();
  if (!filtro->Eof()) descricao->SetCaption(filtro->Fields().Fields(1)->AsString());
}

// Copies the fields into the engine's queries, so criaConsultas must have run before. Parameters
// without a field keep the default they got there. Dates go in at midnight, an empty number goes
// in as null, and "12,5" is read as 12.5.
void TF_ImprimeDocumento::atribuiParametros() {
  for (TQuery *q : Motor->Consultas()) {
    for (int i = 0; i < q->ParamCount(); ++i) {
      TParam *p = q->Params().Items(i);
      TControl *c = CampoParametro(p->Name());
      if (!c) continue;
      if (auto *d = dynamic_cast<TDateTimePicker *>(c)) {
        p->SetAsDateTime(QDateTime(d->Date(), QTime(0, 0)));
        continue;
      }
      QString texto;
      if (auto *m = dynamic_cast<TMemo *>(c)) texto = m->Text();
      else if (auto *e = dynamic_cast<TEdit *>(c)) texto = e->Text();
      if (p->DataType() == ftDateTime) p->SetAsDateTime(QDateTime::fromString(texto.trimmed(), "dd/MM/yyyy"));
      else if (p->DataType() == ftFloat) {
        if (texto.trimmed().isEmpty()) p->Clear();
        else p->SetAsFloat(texto.trimmed().replace(',', '.').toDouble());
      } else p->SetAsString(texto);
    }
  }
  for (TWinControl *c : CamposParametro) {
    auto *m = dynamic_cast<TMemo *>(c);
    if (!m) continue;
    // Old values under this key are cleared first, or those of an earlier run would join the new
    // ones. A list with ORDEM 2 and the lines "10", "" and "12" stores 10 and 12 under key 2.
    LimpaClausulaIn(m->Tag());
    for (int i = 0; i < m->Lines()->Count(); ++i)
      if (!m->Lines()->Strings(i).trimmed().isEmpty()) InsereClausulaIn(m->Tag(), m->Lines()->Strings(i).trimmed());
  }
}

bool TF_ImprimeDocumento::verificaSoftware() {
  if (OfficeAvailable()) return true;
  advertencia(SemSoftware, MB_ICONERROR);
  return false;
}

// Forgets the paths only; the files stay on disk.
void TF_ImprimeDocumento::liberaOffice() { DocOffice.clear(); }

// Overwrites the fields named in Params and leaves the rest with their present values; names
// without a field are passed over, and a null Params changes nothing.
void TF_ImprimeDocumento::preencheCampos(TParams *Params) {
  if (!Params) return;
  for (int i = 0; i < Params->Count(); ++i) {
    TParam *p = Params->Items(i);
    TControl *c = CampoParametro(p->Name());
    if (!c) continue;
    if (auto *d = dynamic_cast<TDateTimePicker *>(c)) d->SetDate(p->Value().toDateTime().date());
    else if (auto *m = dynamic_cast<TMemo *>(c)) m->SetText(p->Value().toString());
    else if (auto *e = dynamic_cast<TEdit *>(c)) e->SetText(p->Value().toString());
  }
}

// Follows the same path as a user would: set the number, let the exit handler build the fields,
// fill them, then process. The fields must exist before preencheCampos, so this order cannot
// change.
void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, TParams *Params, TComponent *Sender) {
  edtDocumento->SetText(QString::number(ID, 'f', 0));
  edtDocumentoExit(edtDocumento);
  preencheCampos(Params);
  processa(false, Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, TParams *Params, TComponent *Sender) {
  edtDocumento->SetText(QString::number(ID, 'f', 0));
  edtDocumentoExit(edtDocumento);
  preencheCampos(Params);
  processa(true, Sender);
}

void TF_ImprimeDocumento::B_VisualizaClick(TComponent *Sender) { processa(Sender != B_Imprime, Sender); }

void TF_ImprimeDocumento::B_ImprimeClick(TComponent *Sender) { processa(false, Sender); }

void TF_ImprimeDocumento::visualizaRelatorio(bool Visualiza) {
  Motor->relatorio(NovoDocumento, Visualiza, this, [this] { atribuiParametros(); }, CurrentReport);
}

void TF_ImprimeDocumento::processa(bool Visualiza, TComponent *) {
  if (edtDocumento->Text().trimmed().isEmpty()) {
    advertencia("Informe um modelo antes !!!", MB_ICONWARNING);
    return;
  }
  // Covers a number typed but not yet left, for instance when the button is triggered from the
  // keyboard.
  edtDocumentoExit(edtDocumento);
  QByteArray arquivo;
  QString nomeArquivo, tipo;
  try {
    auto q = NovaConsulta(QString(SQLModelosPermitidos) + " AND M.ID_MODELO_DOCUMENTO = :ID");
    q->ParamByName("ID")->SetAsFloat(NovoDocumento);
    q->Open();
    if (q->Eof()) throw Exception("no model");
    arquivo = q->FieldByName("MODELO")->AsBytes();
    nomeArquivo = q->FieldByName("NOME_ARQUIVO")->AsString();
    tipo = q->FieldByName("TIPO")->AsString();
  } catch (const std::exception &) {
    advertencia("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", MB_ICONERROR);
    return;
  }
  // Destroys the queries on every way out from here on, exceptions included, after the report or
  // the merge has finished with them.
  struct TLibera {
    TModeloDocumentoMotor *m;
    ~TLibera() { m->destroiConsultas(); }
  } libera{Motor.get()};

  // Reports are drawn by the report components, so they skip the Office check and the temporary
  // folder.
  if (tipo == "R") {
    visualizaRelatorio(Visualiza);
    return;
  }
  if (!verificaSoftware()) return;
  if (DiretorioTemp.isEmpty()) throw Exception("A pasta temporária do usuário não está disponível.");
  liberaOffice();
  Motor->criaConsultas(NovoDocumento, 'D');
  atribuiParametros();
  int numero = 0;
  bool falhou = false;
  // Falha may be called once per failed row, but only the first call shows the warning; the rows
  // that worked still come back in DocOffice.
  DocOffice = Motor->mesclaDocumento(arquivo, nomeArquivo, DiretorioTemp, numero, true, [&](const QString &) {
    if (!falhou) advertencia(FalhaModelo, MB_ICONWARNING);
    falhou = true;
  });
  if (DocOffice.isEmpty()) return;
  if (Visualiza) {
    for (const QString &copia : DocOffice) AbreArquivo(copia);
    aviso("Processo Concluído!");
    return;
  }
  // Cancelling the print dialog ends here without the closing message, though the copies have
  // already been written.
  if (!PrintDialog1->Execute()) return;
  ImprimeCopiasOffice(DocOffice, DiretorioTemp, PrintDialog1->PrinterName(), PrintDialog1->Copies());
  aviso("Processo Concluído!");
  liberaOffice();
}

// Prints the document once for the distinct SEQUENCIAL_ROMANEIO of the invoices listed in
// CLAUSULA_IN under key 1, and does nothing when there are none. Invoices with 7, 7 and 9 give the
// list "7" and "9".
void ImprimeTermoCompromissoRomaneios(double IdDocumento) {
  std::unique_ptr<TQuery> romaneios(NovaQueryEdoc(
      nullptr, "Q_Romaneios",
      "SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM KOVRA_MAT.NOTA_SAIDA NS"
      " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"
      " AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL ORDER BY NS.SEQUENCIAL_ROMANEIO"));
  QStringList lista;
  for (romaneios->Open(); !romaneios->Eof(); romaneios->Next())
    lista << romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  if (lista.isEmpty()) return;
  std::unique_ptr<TF_ImprimeDocumento> form(new TF_ImprimeDocumento(Application));
  TParams parametros;
  // The name has to match a parameter of the model, or preencheCampos passes it over. The values
  // are joined one per line, the form a list field is read in.
  parametros.CreateParam(ftString, "SEQUENCIAL_ROMANEIO", ptInput)->SetAsString(lista.join("\r\n"));
  // Passing B_Visualiza as the sender does not turn this into a preview: the method asks processa
  // to print, and processa ignores the sender.
  form->ImprimeDocumentoSemTela(IdDocumento, &parametros, form->B_Visualiza);
}
