/*
 * Builds a list screen and an edit screen at run time from one TDescricaoCadastro, so a register
 * needs data and a few callbacks rather than a form of its own. AbreCadastro sets up the session,
 * creates the list and shows it; the list's constructor writes its SQL from the description, and
 * its FormCreate makes the editor. Both forms work on the same Q_Cadastro: the editor's controls
 * write into its current row, BeforePost normalizes, checks and keys that row, and the editor's
 * OnCommit does the work beside the table. The column sizes read from the database at construction
 * drive the checks made as an edit is left. Refusals go through Recusa, and the code after those
 * calls relies on it not returning.
 */
#include "Cadastro.h"

#include "Biblioteca.h"
#include "Entidade.h"
#include "FrameworkDaSessao.h"
#include "Recusa.h"
#include "U_KOVRA.h"

#include <DBGrids.h>

#include <QDate>
#include <QRegularExpression>

#include <utility>

namespace {

// Goes between the description's query and "ORDER BY 1"; the newlines at both ends keep the
// markers on lines of their own, whatever the query ends with.
const QString MarcadoresSql = "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n";

// Blanks count as empty, so a required field is not satisfied by spaces.
bool Vazio(TField *Campo) { return Campo->IsNull() || Campo->AsString().trimmed().isEmpty(); }

// The name is split at its first dot into schema and table. A name without a dot leaves the table
// part empty and the map comes back empty, which turns off the checks by column.
std::map<QString, TColuna> ColunasDaTabela(const QString &Tabela) {
  std::map<QString, TColuna> colunas;
  auto q = AbreConsulta("SELECT UPPER(COLUMN_NAME) COLUNA, DATA_TYPE TIPO, COALESCE(CHARACTER_MAXIMUM_LENGTH, 0) TAMANHO,\n"
                        "  COALESCE(NUMERIC_PRECISION, 0) PRECISAO, COALESCE(NUMERIC_SCALE, 0) ESCALA\n"
                        "  FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = LOWER(:ESQUEMA) AND TABLE_NAME = LOWER(:TABELA)",
                        {{"ESQUEMA", Tabela.section('.', 0, 0)}, {"TABELA", Tabela.section('.', 1)}});
  // The values follow TColuna's order: type, length, precision, scale. A 0 stands for a limit the
  // database does not declare, and the checks skip it.
  for (; !q->Eof(); q->Next())
    colunas[q->FieldByName("COLUNA")->AsString()] = {q->FieldByName("TIPO")->AsString(), q->FieldByName("TAMANHO")->AsInteger(),
                                                     q->FieldByName("PRECISAO")->AsInteger(),
                                                     q->FieldByName("ESCALA")->AsInteger()};
  return colunas;
}

// A number as the clerk types it ("1.234,56", "1234,56" or "1234.56"), in the C locale's form;
// empty when it is no number.
QString NumeroDigitado(const QString &Texto) {
  // The first pattern takes dots only as thousands separators before groups of three digits; the
  // second takes a single dot as the decimal point. "1.234.56" fits neither and is refused.
  static const QRegularExpression brasileiro("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"), ponto("^[+-]?\\d*\\.\\d+$");
  // Tried first, so "1.234" is read as 1234 and not as one and a fraction, while "1234.56" falls
  // through to the next pattern. "1.234,56" loses its dot, then the comma becomes a point:
  // "1234.56".
  if (brasileiro.match(Texto).hasMatch()) return QString(Texto).remove('.').replace(',', '.');
  if (ponto.match(Texto).hasMatch()) return Texto;
  return {};
}

// The edit of a typed field: it takes every key, and what it writes is checked against its
// column as it is left (one refusal, naming the field; the field keeps its value and the
// edit the focus).
class TEditCadastro : public TDBEdit {
public:
  TEditCadastro(TComponent *AOwner, const QString &Rotulo, const TColuna &Coluna)
      : TDBEdit(AOwner), rotulo(Rotulo), coluna(Coluna) {}

protected:
  // a column of the register's own table is checked as it is left; another field keys as its kind
  bool AcceptsChar(QChar ch) const override { return !coluna.Tipo.isEmpty() || TDBEdit::AcceptsChar(ch); }
  // Chooses the check by the column's declared type. A field outside the register's table has an
  // empty type and no length, so it goes straight to the base class's writing.
  void WriteField(const QString &text) override {
    const QString t = text.trimmed();
    if (coluna.Tipo == "numeric") return EscreveNumero(t);
    if (coluna.Tipo.startsWith("timestamp") || coluna.Tipo == "date") {
      // A date mask left unfilled, such as "__/__/____", has nothing left once slashes,
      // underscores and blanks are removed, and it clears the field instead of being refused as a
      // bad date.
      if (QString(t).remove(QRegularExpression("[/_ ]")).isEmpty()) return Field()->Clear();
      const QDate data = QDate::fromString(t, "dd/MM/yyyy");
      if (!data.isValid()) Recusa(QString("%1: \"%2\" não é uma data válida (dd/mm/aaaa).").arg(rotulo, t), mtError, this);
      // Catches slips that still make a real date: "01/02/0224" parses as the year 224 and is
      // refused here.
      if (data.year() < 1900 || data.year() > 2100)
        Recusa(QString("%1: o ano de \"%2\" deve estar entre 1900 e 2100.").arg(rotulo, t), mtError, this);
      return Field()->SetAsDateTime(QDateTime(data, QTime(0, 0)));
    }
    // Types that declare no character length arrive with Tamanho 0 and pass without a limit.
    if (coluna.Tamanho > 0 && t.size() > coluna.Tamanho)
      Recusa(QString("%1: no máximo %2 caracteres (digitados %3).").arg(rotulo).arg(coluna.Tamanho).arg(t.size()), mtError,
             this);
    TDBEdit::WriteField(text);
  }

private:
  void EscreveNumero(const QString &t) {
    // An emptied edit stores null, not zero.
    if (t.isEmpty()) return Field()->Clear();
    const QString numero = NumeroDigitado(t);
    if (numero.isEmpty()) Recusa(QString("%1 aceita só números: \"%2\".").arg(rotulo, t), mtError, this);
    // Precisao 0 is a numeric column declared without a precision, which has no digit count to
    // compare with.
    if (coluna.Precisao > 0) {
      // Signs and leading zeros take no room in the column, so they are dropped before counting.
      // With precision 10 and scale 2, "-0012,50" counts as two whole digits, "12", and one
      // decimal, "5".
      const QString inteiros = numero.section('.', 0, 0).remove(QRegularExpression("^[+-]?0*"));
      // Trailing zeros do not count either: "12,500" fits a scale of 2, while "12,505" has three
      // decimals and is refused.
      const QString decimais = numero.section('.', 1).remove(QRegularExpression("0+$"));
      if (decimais.size() > coluna.Escala)
        Recusa(coluna.Escala == 0 ? QString("%1 aceita só números inteiros: \"%2\".").arg(rotulo, t)
                                  : QString("%1 aceita no máximo %2 casas decimais: \"%3\".").arg(rotulo).arg(coluna.Escala).arg(t),
               mtError, this);
      // The whole part may use what the scale leaves free: precision 10 and scale 2 allow 8 digits
      // before the comma.
      if (inteiros.size() > coluna.Precisao - coluna.Escala)
        Recusa(QString("%1 aceita no máximo %2 dígitos antes da vírgula: \"%3\".")
                   .arg(rotulo)
                   .arg(coluna.Precisao - coluna.Escala)
                   .arg(t),
               mtError, this);
    }
    Field()->SetAsFloat(numero.toDouble());
  }
  QString rotulo;
  TColuna coluna;
};

// "o fornecedor" gives "Fornecedor", "a transportadora" "Transportadora".
QString Nome(const QString &Singular) {
  // Takes everything after the first space, so a name of several words stays whole and only its
  // first letter is raised.
  QString nome = Singular.section(' ', 1);
  if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
  return nome;
}
// Verbo comes without its last vowel, and the article in Singular supplies it: "a transportadora"
// with "cadastrad" gives "cadastrada". The space in "a " makes the test look at the article, not
// at a word beginning with a.
QString Feito(const QString &Singular, const QString &Verbo) {
  return Verbo + (Singular.startsWith("a ") ? "a" : "o");
}

}  // namespace

QVariant TextoOuNulo(TDataSet *Linha, const QString &Campo) {
  const QString valor = Linha->FieldByName(Campo)->AsString().trimmed();
  return valor.isEmpty() ? QVariant() : QVariant(valor);
}

// ---------------------------------------------------------------- the browser

TF_Cadastro::TF_Cadastro(TComponent *AOwner, const TDescricaoCadastro &Descricao)
    : TF_EntryGrid2(AOwner), Descricao(Descricao) {
  // The form keeps a reference to the description, not a copy, so the description has to outlive
  // the form.
  SetName(Descricao.Nome);
  SetCaption(Descricao.Titulo);
  SetBounds(0, 0, 760, 480);
  B_Print->SetEnabled(true);  // the grid's listing
  // Has to be filled before FormCreate makes the editor, whose constructor looks up each text
  // field's column here.
  Colunas = ColunasDaTabela(Descricao.Tabela);
  Q_Cadastro = ConsultaNomeada(this, "Q_Cadastro", Descricao.Sql + MarcadoresSql + "ORDER BY 1");
  Upd_Cadastro = new TUpdateSQL(this);
  Upd_Cadastro->SetName("Upd_Cadastro");
  QStringList atribuicoes, parametros;
  // Each written column doubles as its parameter's name, "NOME = :NOME", so Gravadas must name
  // fields that the browser's query also returns.
  for (const QString &c : Descricao.Gravadas) {
    atribuicoes << c + " = :" + c;
    parametros << ":" + c;
  }
  // :OLD_ parameters carry the values from before the edit, so a row whose typed key was changed
  // is still found by its former key. A LinhaUnica register has no WHERE: its UPDATE covers the
  // whole table, which holds one row, and FormShow disables deleting. ChaveSegunda extends the
  // WHERE, so it cannot be combined with LinhaUnica.
  QString onde = Descricao.LinhaUnica ? QString() : QString("\n WHERE %1 = :OLD_%1").arg(Descricao.Chave);
  if (!Descricao.ChaveSegunda.isEmpty()) onde += QString(" AND %1 = :OLD_%1").arg(Descricao.ChaveSegunda);
  Upd_Cadastro->InsertSQL()->SetText(QString("INSERT INTO %1 (%2)\nVALUES (%3)")
                                         .arg(Descricao.Tabela, Descricao.Gravadas.join(", "), parametros.join(", ")));
  Upd_Cadastro->ModifySQL()->SetText(QString("UPDATE %1 SET %2").arg(Descricao.Tabela, atribuicoes.join(", ")) + onde);
  Upd_Cadastro->DeleteSQL()->SetText(QString("DELETE FROM %1").arg(Descricao.Tabela) + onde);
  // Posted rows wait in the cache until they are applied, and Upd_Cadastro's three statements then
  // write them.
  Q_Cadastro->SetCachedUpdates(true);
  Q_Cadastro->SetUpdateObject(Upd_Cadastro);
  DS_Cadastro = new TDataSource(this);
  DS_Cadastro->SetName("DS_Cadastro");
  DS_Cadastro->SetDataSet(Q_Cadastro);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Cadastro);
  // Nothing is typed in the grid; changes go through the editor, and a double click takes the same
  // route as B_Altera, rights check included.
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->BeginUpdate();
  for (const auto &[campo, titulo, largura] : Descricao.Colunas) DBGrid1->AddColumn(campo, titulo, largura);
  DBGrid1->EndUpdate();
  DBGrid1->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TComponent *) { B_Altera->Click(); };

  // this->Descricao is the member; the bare name would be the constructor's parameter, which the
  // lambda does not capture.
  Q_Cadastro->AfterInsert = [this](TDataSet *linha) {
    if (this->Descricao.Novo) this->Descricao.Novo(linha);
  };
  // The order matters: Normaliza first, so that the checks see the values as they will be stored,
  // then Verifica, and the key last, so a refused row takes no number. F_Detalhe must exist by
  // then; FormCreate makes it.
  Q_Cadastro->BeforePost = [this](TDataSet *linha) {
    if (this->Descricao.Normaliza) this->Descricao.Normaliza(linha);
    F_Detalhe->Verifica(linha);
    // the key of a new row, once it passed its checks, in the save's transaction
    if (linha->State() != dsInsert) return;
    TField *chave = linha->FieldByName(this->Descricao.Chave);
    // A key that is already filled, for instance by the description's Novo, is kept.
    if (this->Descricao.ChaveDigitada || !chave->IsNull()) return;
    // Without a sequence the key is one above the highest: 41 gives 42, and an empty table gives 1
    // through the COALESCE.
    chave->SetAsFloat(!this->Descricao.Sequencia.isEmpty()
                          ? RetornaProximoSequencial(this->Descricao.Sequencia)
                          : AbreConsulta(QString("SELECT COALESCE(MAX(%1), 0) + 1 PROXIMA FROM %2")
                                             .arg(this->Descricao.Chave, this->Descricao.Tabela))
                                ->FieldByName("PROXIMA")
                                ->AsFloat());
  };
}

void TF_Cadastro::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Cadastro;
  // Made once and reused for inserting, changing and deleting; FormDestroy frees it.
  F_Detalhe = new TF_Cadastro_Detalhe(this);
  F_Detalhe->AfterConstruction();
}

void TF_Cadastro::FormShow(TComponent *Sender) {
  // the clerk's rights on this register are the ones the rights routines answer while it shows
  ExecutaComando("BEGIN KOVRA.PKG_KOVRA.SET_FORM(:FORM); END;", {{"FORM", Name()}});
  Grid = DBGrid1;
  TF_EntryGrid2::FormShow(Sender);
  // Comes after the base FormShow, so these settings are the last word on the buttons. The menu
  // items are switched off too, since they are a second way to the same actions.
  if (Descricao.LinhaUnica || Descricao.SoAltera) {
    // the one row (or the installation's rows) changed, never made or deleted
    for (TSpeedButton *b : {B_Novo, B_Exclui}) {
      b->SetEnabled(false);
      b->SetVisible(false);
    }
    for (TMenuItem *m : {Novo1, Exclui1}) {
      m->SetEnabled(false);
      m->SetVisible(false);
    }
  }
  SetActiveControl(DBGrid1);
}

void TF_Cadastro::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  // The test covers a form destroyed before FormCreate got as far as making the editor.
  if (F_Detalhe) F_Detalhe->Free();
  F_Detalhe = nullptr;
}

void TF_Cadastro::ConfereDireito(const QString &Direito, const QString &Acao) {
  // the database grants the register's table to those who keep it: said before anything is typed
  // (a row is written by the columns the register writes: a grant of those columns is enough)
  const auto concedido = [&](const QString &coluna) {
    // Asks about one column; the database also answers yes when the grant is on the whole table.
    return ExisteLinha("SELECT 1 FROM DUAL WHERE HAS_COLUMN_PRIVILEGE(SESSION_USER, LOWER(:TABELA), LOWER(:COLUNA), :DIREITO)",
                       {{"TABELA", Descricao.Tabela}, {"COLUNA", coluna}, {"DIREITO", Direito}});
  };
  // DELETE has no column grants in SQL, so it is asked of the table. INSERT and UPDATE need the
  // right on every column in Gravadas, and one missing column is enough to refuse.
  const bool permitido =
      Direito == "DELETE"
          ? ExisteLinha("SELECT 1 FROM DUAL WHERE HAS_TABLE_PRIVILEGE(SESSION_USER, LOWER(:TABELA), :DIREITO)",
                        {{"TABELA", Descricao.Tabela}, {"DIREITO", Direito}})
          : std::all_of(Descricao.Gravadas.begin(), Descricao.Gravadas.end(), concedido);
  if (permitido) return;
  Recusa(QString("O usuário %1 não pode %2 no cadastro de %3: este cadastro é mantido pelo administrador dos "
                 "cadastros.")
             .arg(AbreConsulta("SELECT UPPER(SESSION_USER) U FROM DUAL")->FieldByName("U")->AsString(), Acao, Descricao.Titulo),
         mtError, DBGrid1);
}

void TF_Cadastro::B_NovoClick(TComponent *Sender) {
  // Checked before the base class's click and before the editor opens, so a refusal leaves no
  // half-made row.
  ConfereDireito("INSERT", "incluir");
  TF_EntryGrid2::B_NovoClick(Sender);
  F_Detalhe->NovoRegistro(Q_Cadastro);
}

void TF_Cadastro::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // With no row in the list there is nothing to change, and the click ends without a message.
  if (Q_Cadastro->IsEmpty()) return;
  ConfereDireito("UPDATE", "alterar");
  F_Detalhe->AlteraRegistro(Q_Cadastro);
}

QStringList TF_Cadastro::DocumentosDaLinha() {
  QStringList documentos;
  const QVariant chave = Q_Cadastro->FieldByName(Descricao.Chave)->Value();
  for (const TReferencia &r : Descricao.Referencias) {
    auto consulta = NovaConsulta(DataModule_Library->Database1, r.Sql);
    DefineParametro(consulta.get(), "CHAVE", chave);
    consulta->Open();
    QStringList numeros;
    int total = 0;
    // Keeps the first five numbers but goes on to the end to count the rest: eight orders leave
    // five in the list and total 8, so the text ends in " e mais 3".
    for (; !consulta->Eof(); consulta->Next(), ++total)
      if (numeros.size() < 5) numeros << consulta->Fields(0)->AsString();
    if (total == 0) continue;
    QString lista = numeros.join(", ");
    if (total > numeros.size()) lista += QString(" e mais %1").arg(total - numeros.size());
    documentos << r.Documentos + " " + lista;
  }
  return documentos;
}

void TF_Cadastro::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Cadastro->IsEmpty()) return;
  ConfereDireito("DELETE", "excluir");
  // Read now, because the row is gone by the time the notice is shown.
  const QString nome = Identificacao(Q_Cadastro);
  const QStringList documentos = DocumentosDaLinha();
  if (!documentos.isEmpty())
    Recusa(QString("Não é possível excluir %1 %2: há documentos que o usam: %3.")
               .arg(Descricao.Singular, nome, documentos.join("; ")),
           mtError, DBGrid1);
  // OnCommit needs the key and the entity after the row has been deleted, so they are set aside
  // first. An entity of 0 means none goes along, and it also clears what an earlier deletion left.
  F_Detalhe->ChaveExcluida = Q_Cadastro->FieldByName(Descricao.Chave)->Value();
  F_Detalhe->EntidadeExcluida = Descricao.ExcluiEntidade ? Q_Cadastro->FieldByName("ID_ENTIDADE")->AsFloat() : 0;
  // The row count tells whether the deletion took place: the notice is given only when the list
  // has become shorter.
  const int antes = Q_Cadastro->RecordCount();
  F_Detalhe->ExcluiRegistro(Q_Cadastro);
  if (Avisa && Q_Cadastro->RecordCount() < antes) Avisa(QString("%1 %2 %3.").arg(Nome(Descricao.Singular), nome, Feito(Descricao.Singular, "excluíd")));
}

QString TF_Cadastro::Identificacao(TDataSet *Linha) const {
  if (Descricao.Identifica) return Descricao.Identifica(Linha);
  TField *chave = Linha->FieldByName(Descricao.Chave);
  // Numeric keys pass through qint64 so that they print as plain integers; QString::number on the
  // double would turn 1234567 into "1.23457e+06".
  return chave->DataType() == ftString ? chave->AsString() : QString::number(qint64(chave->AsFloat()));
}

// ---------------------------------------------------------------- the editor

TF_Cadastro_Detalhe::TF_Cadastro_Detalhe(TF_Cadastro *Lista) : TF_DetailGrid2(Lista), Lista(Lista) {
  const TDescricaoCadastro &d = Lista->Descricao;
  SetName(d.Nome + "_Detalhe");
  SetCaption(d.Titulo);
  // two columns of fields, each a caption over its control; a row of two check boxes has no
  // caption line (an employee's many rights stay on the screen)
  std::vector<int> topos;
  int altura = 8;
  // Fields go in pairs, left and right, and topos keeps one top for each pair. Two texts followed
  // by a lone check box give tops 8 and 56 and a final altura of 82, so the form is 164 high.
  for (size_t i = 0; i < d.Campos.size(); i += 2) {
    topos.push_back(altura);
    const bool marcas = d.Campos[i].Tipo == TTipoCampo::Marca &&
                        (i + 1 == d.Campos.size() || d.Campos[i + 1].Tipo == TTipoCampo::Marca);
    altura += marcas ? 26 : 48;
  }
  SetBounds(0, 0, 700, 82 + altura);
  auto *painel = CreateControl<TPanel>(this, this, "Panel_Campos");
  painel->SetAlign(alClient);
  painel->SetBevelOuter(bvNone);
  // a caption takes its column's width, so that a narrow field keeps its whole caption
  const int rotulo = 330;
  for (size_t i = 0; i < d.Campos.size(); ++i) {
    const TCampoCadastro &c = d.Campos[i];
    const int x = i % 2 == 0 ? 12 : 352, y = topos[i / 2];
    // Recovers from the distance to the next row whether this one was laid out without captions;
    // the 26 must stay equal to the height given to such rows above.
    const bool semRotulo = (i / 2 + 1 < topos.size() ? topos[i / 2 + 1] : altura) - y == 26;
    TWinControl *controle = nullptr;
    switch (c.Tipo) {
      case TTipoCampo::Texto:
      case TTipoCampo::Senha: {
        CriaRotulo(this, painel, "Label_" + c.Campo, c.Rotulo, x, y, rotulo);
        const auto coluna = Lista->Colunas.find(c.Campo);
        // A field that is not a column of the register's table gets an empty TColuna, so it skips
        // the column checks and filters keys by its own kind.
        auto *edit = new TEditCadastro(this, c.Rotulo, coluna == Lista->Colunas.end() ? TColuna() : coluna->second);
        edit->SetName("Edit_" + c.Campo);
        edit->SetParent(painel);
        edit->SetDataSource(Lista->DS_Cadastro);
        edit->SetDataField(c.Campo);
        edit->SetBounds(x, y + 18, c.Largura, 22);
        if (!c.Mascara.isEmpty()) edit->SetEditMask(c.Mascara);
        if (c.Tipo == TTipoCampo::Senha) edit->SetPasswordChar('*');
        controle = edit;
        break;
      }
      case TTipoCampo::Marca: {
        auto *marca = CreateControl<TDBCheckBox>(this, painel, "Check_" + c.Campo);
        marca->SetCaption(c.Rotulo);
        marca->SetValueChecked("1");
        marca->SetValueUnchecked("0");
        marca->SetDataSource(Lista->DS_Cadastro);
        marca->SetDataField(c.Campo);
        marca->SetBounds(x, semRotulo ? y + 2 : y + 18, c.Largura, 22);
        controle = marca;
        break;
      }
      case TTipoCampo::Opcoes: {
        auto *opcoes = CreateControl<TDBRadioGroup>(this, painel, "Radio_" + c.Campo);
        opcoes->SetCaption(c.Rotulo);
        // Captions and values are matched by position, so Opcoes and Valores must have the same
        // length and order.
        opcoes->Items()->SetText(c.Opcoes.join('\n'));
        opcoes->SetValues(c.Valores);
        opcoes->SetColumns(int(c.Opcoes.size()));
        opcoes->SetDataSource(Lista->DS_Cadastro);
        opcoes->SetDataField(c.Campo);
        opcoes->SetBounds(x, y, c.Largura, 44);
        controle = opcoes;
        break;
      }
      case TTipoCampo::Lista: {
        CriaRotulo(this, painel, "Label_" + c.Campo, c.Rotulo, x, y, rotulo);
        // FormShow finds this query again by its name, so the "Q_Lista_" prefix must be the same
        // in both places.
        TQuery *itens = ConsultaNomeada(this, "Q_Lista_" + c.Campo, c.ListaSql);
        auto *fonte = new TDataSource(this);
        fonte->SetDataSet(itens);
        auto *lista = CreateControl<TDBLookupComboBox>(this, painel, "Lista_" + c.Campo);
        lista->SetListSource(fonte);
        lista->SetKeyField("CODIGO");
        lista->SetListField("NOME");
        lista->SetDataSource(Lista->DS_Cadastro);
        lista->SetDataField(c.Campo);
        lista->SetBounds(x, y + 18, c.Largura, 22);
        controle = lista;
        break;
      }
    }
    // One entry for each field, in order: Verifica and Controle use the field's index here. A new
    // TTipoCampo without a case above would put a null in the list.
    Controles.push_back(controle);
  }
  if (!Controles.empty()) FirstTabField = Controles.front();
  // Runs last, so the callback can reach any field's control through Controle.
  if (d.Prepara) d.Prepara(this);
}

// Returns null for a name the description does not have, so callers must pass one of its Campos or
// test the result.
TWinControl *TF_Cadastro_Detalhe::Controle(const QString &Campo) const {
  const auto &campos = Lista->Descricao.Campos;
  for (size_t i = 0; i < campos.size(); ++i)
    if (campos[i].Campo == Campo) return Controles[i];
  return nullptr;
}

void TF_Cadastro_Detalhe::Grava() {
  // Read before saving, because afterwards the row is no longer in insert state and the notice
  // could not tell "cadastrado" from "alterado".
  const bool novo = MainTable->State() == dsInsert;
  TF_DetailGrid2::Grava();
  // Composed before the list is reopened, while the saved row is still the current one.
  const QString aviso = QString("%1 %2 %3.").arg(Nome(Lista->Descricao.Singular), Lista->Identificacao(MainTable),
                                                 Feito(Lista->Descricao.Singular, novo ? "cadastrad" : "alterad"));
  // the list as the database holds it now (what the row shows of other tables, a city by its
  // CEP, whether a password is saved), on the row saved
  const TDescricaoCadastro &d = Lista->Descricao;
  if (d.LinhaUnica) {
    MainTable->Close();
    MainTable->Open();
  } else {
    // The key values are copied before Close discards the rows. A key of two columns is located by
    // names joined with ";" and a list of values in the same order.
    QString chaves = d.Chave;
    QVariant valores = MainTable->FieldByName(d.Chave)->Value();
    if (!d.ChaveSegunda.isEmpty()) {
      chaves += ";" + d.ChaveSegunda;
      valores = QVariantList{valores, MainTable->FieldByName(d.ChaveSegunda)->Value()};
    }
    MainTable->Close();
    MainTable->Open();
    MainTable->Locate(chaves, valores);
  }
  if (Lista->Avisa) Lista->Avisa(aviso);
}

void TF_Cadastro_Detalhe::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // what the register keeps beside its table, in the save's or the delete's transaction
  OnCommit = [this](int operacao) {
    const TDescricaoCadastro &d = Lista->Descricao;
    if (operacao == 0 && d.Grava) d.Grava(Lista->Q_Cadastro);
    if (operacao == 1 && d.Exclui) d.Exclui(ChaveExcluida.toDouble());
    if (operacao == 1 && EntidadeExcluida > 0) ExcluiEntidadeSemUso(EntidadeExcluida);
  };
}

void TF_Cadastro_Detalhe::FormShow(TComponent *Sender) {
  // the lists as they stand now (an agent registered a moment ago among them)
  for (const TCampoCadastro &c : Lista->Descricao.Campos)
    if (c.Tipo == TTipoCampo::Lista) {
      // The result is used without a test: it relies on the constructor having made a query of
      // this name for each Lista field.
      auto *itens = static_cast<TQuery *>(FindComponent("Q_Lista_" + c.Campo));
      itens->Close();
      itens->Open();
    }
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Cadastro_Detalhe::Verifica(TDataSet *Linha) {
  const TDescricaoCadastro &d = Lista->Descricao;
  const bool novo = Linha->State() == dsInsert;
  // Compares with the value the row had before this edit, so a field changed and then put back
  // counts as unchanged.
  const auto mudou = [Linha](const QString &campo) {
    TField *f = Linha->FieldByName(campo);
    return f->Value() != f->OldValue();
  };
  for (size_t i = 0; i < d.Campos.size(); ++i) {
    const TCampoCadastro &c = d.Campos[i];
    TField *campo = Linha->FieldByName(c.Campo);
    // Applies on every save, even to a field the clerk did not touch, unlike the description's own
    // check below. The first failure ends the pass, so the clerk gets one message at a time, in
    // the order of Campos.
    if (c.Obrigatorio && Vazio(campo)) Recusa(QString("Informe o campo %1.").arg(c.Rotulo), mtError, Controles[i]);
    if (!c.Verifica) continue;
    bool verifica = novo || mudou(c.Campo);
    // A change in one of the listed fields is enough: altering the state checks the registration
    // again although its own text stayed the same.
    for (const QString &outro : c.VerificaComMudancaDe) verifica = verifica || mudou(outro);
    if (!verifica) continue;
    if (const QString erro = c.Verifica(Linha); !erro.isEmpty()) Recusa(erro, mtError, Controles[i]);
  }
}

namespace {
HostSession *sessaoDoCadastro = nullptr;
}

// Valid only while AbreCadastro is running; outside it the pointer is null.
HostSession &SessaoDoCadastro() { return *sessaoDoCadastro; }

void AbreCadastro(HostSession &Session, const TDescricaoCadastro &Descricao,
                  const std::function<void(const QString &)> &Avisa) {
  // The locals are destroyed in reverse order: SemForm runs its command first, then the former
  // session is put back, and the framework set up here goes last, so that command still has the
  // connection it needs.
  FrameworkDaSessao framework(Session);
  struct Sessao {  // a register opens from another one's screen only modally, so one at a time is kept
    HostSession *anterior;
    explicit Sessao(HostSession &s) : anterior(std::exchange(sessaoDoCadastro, &s)) {}
    ~Sessao() { sessaoDoCadastro = anterior; }
  } sessao(Session);
  auto *lista = new TF_Cadastro(Application, Descricao);
  // Given before AfterConstruction and showing. It may be empty, which is why the callers test it
  // before use.
  lista->Avisa = Avisa;
  lista->AfterConstruction();
  struct SemForm {  // the other screens read the clerk's general rights again
    // Being in a destructor, the reset also happens when showing the form ends in an exception.
    ~SemForm() { ExecutaComando("BEGIN KOVRA.PKG_KOVRA.SET_FORM(NULL); END;"); }
  } semForm;
  // The guards above rely on this call not returning until the screen is closed.
  ExibeFormulario(lista, true);
}
