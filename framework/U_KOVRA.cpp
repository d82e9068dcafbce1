#include "U_KOVRA.h"

#include "SysUtils.h"
#include "U_Utils.h"
#include "Variants.h"

#include "U_Datamodule_Library.h"
#include <DBTables.h>
#include <IniFiles.h>
#include <StdCtrls.h>
#include <Workstation.h>

#include <QFile>
#include <QRegularExpression>

namespace {

const char *const NomesMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The digits as a number written with at least `width` digits, cut into the
// given pieces with a separator before each piece but the first.
QString MascaraDocumento(QString &texto, int width, std::initializer_list<std::pair<int, QChar>> pieces) {
  QString digits = SomenteNumeros(texto);
  if (digits.isEmpty()) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
  while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
  digits = digits.rightJustified(width, u'0');
  QString out;
  int at = 0;
  for (const auto &[length, separator] : pieces) {
    if (!separator.isNull()) out += separator;
    out += digits.mid(at, length);
    at += length;
  }
  texto = out;
  return out;
}

}  // namespace

QString RemoveCaracteresInvalidos(const QString &Texto) {
  static const QRegularExpression invalid(QStringLiteral("[!:<>?Çç]"));
  return QString(Texto).remove(invalid);
}

QString JuntaLinhas(const QString &Texto) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QString out;
  for (const QString &line : Texto.split(lineBreak)) out += Trim(line) + u' ';
  return Trim(out);
}

QString RetornaMesExtenso(int Mes) { return QString::fromUtf8(NomesMeses[Mes - 1]); }

QString RetornaNomeMes(int Mes) { return RetornaMesExtenso(Mes); }

qint64 ArredondaValor(double Valor) {
  const qint64 tenThousandths = qint64(Round(Valor * 10000));  // the value as currency
  const qint64 whole = tenThousandths / 10000;
  return tenThousandths % 10000 >= 5000 ? whole + 1 : whole;
}

QVariant RetornaCondicional(const QVariant &Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso) {
  bool condition = false;
  if (VarIsNull(Condicao)) {
    condition = false;
  } else if (Condicao.typeId() == QMetaType::QString) {
    const QString text = Trim(Condicao.toString());
    double number = 0;
    condition = text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
                (TryStrToFloat(text, number) && number != 0);
  } else {
    condition = Condicao.toBool();
  }
  return condition ? ValorVerdadeiro : ValorFalso;
}

QString FormataCNPJ(QString &Texto) {
  return MascaraDocumento(Texto, 14, {{2, QChar()}, {3, u'.'}, {3, u'.'}, {4, u'/'}, {2, u'-'}});
}

QString FormataCPF(QString &Texto) {
  return MascaraDocumento(Texto, 11, {{3, QChar()}, {3, u'.'}, {3, u'.'}, {2, u'-'}});
}

// ---- Database access ----------------------------------------------------------

namespace {

std::unique_ptr<TQuery> NovaQuery() {
  auto query = std::make_unique<TQuery>(nullptr);
  query->SetDatabaseName("Data_Base");
  return query;
}

// A value's text form under the module's settings (a date as "dd/mm/yyyy").
QString TextoDoValor(const QVariant &Valor) {
  TParam texto;
  texto.SetValue(Valor);
  return texto.AsString();
}

// The text form of a value bound as text for the database to convert: as above, but
// numbers with a decimal point, which is what the server reads (Oracle read the
// session's decimal comma; PostgreSQL has no such setting).
QString TextoParaBanco(const QVariant &Valor) {
  switch (Valor.typeId()) {
    case QMetaType::Float: case QMetaType::Double:
      return QString::number(Valor.toDouble(), 'g', 15);
    default:
      return TextoDoValor(Valor);
  }
}

std::unique_ptr<TQuery> ConsultaCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                      const QString &Condicao) {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT " + Campo + " FROM " + Tabela + " WHERE " + CampoChave + " = :1");
  if (!Condicao.isEmpty()) query->SQL()->Add("AND (" + Condicao + ")");
  return query;
}

}  // namespace

QVariant RetornaCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                      const QString &Condicao, const QVariant &Chave) {
  auto query = ConsultaCampo(Tabela, Campo, CampoChave, Condicao);
  query->ParamByName("1")->SetAsString(TextoParaBanco(Chave));
  query->Open();
  return query->IsEmpty() ? QVariant() : query->Fields(0)->Value();
}

std::unique_ptr<TParams> RetornaCampos(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                       const QString &Condicao, const QVariant &Chave) {
  auto query = ConsultaCampo(Tabela, Campo, CampoChave, Condicao);
  query->ParamByName("1")->SetValue(Chave);
  query->Open();
  if (query->IsEmpty()) return nullptr;
  auto campos = std::make_unique<TParams>();
  for (TField *field : query->Fields()) {
    TParam *param = campos->CreateParam(field->DataType(), field->FieldName(), ptInputOutput);
    param->SetValue(field->IsNull() ? QString() : field->AsString());
  }
  return campos;
}

QVariant RetornaConfiguracao(const QString &Campo) {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT " + Campo + " FROM KOVRA.CONFIG_KOVRA");
  query->Open();
  return query->IsEmpty() ? QVariant() : query->FieldByName(Campo)->Value();
}

int RetornaEmpresa() {
  auto query = NovaQuery();
  query->SQL()->Add("select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual");
  query->Open();
  return query->FieldByName("EMPRESA")->AsInteger();
}

QString RetornaUsuario() {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT USER \"USER\" FROM DUAL");
  query->Open();
  return query->FieldByName("USER")->AsString();
}

int RetornaCodigoUsuario() {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT UID CODIGO_USER FROM DUAL");
  query->Open();
  return query->FieldByName("CODIGO_USER")->AsInteger();
}

double RetornaProximoSequencial(const QString &Sequencia) {
  const QString nome = Trim(Sequencia);
  try {
    auto query = NovaQuery();
    query->SQL()->Add("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
    query->Open();
    return query->FieldByName("SEQUENCIAL")->AsFloat();
  } catch (const std::exception &) {
    throw Exception("Sequence " + nome + QString::fromUtf8(" não existe!"));
  }
}

TDateTime RetornaDataHoraServidor() {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT SYSDATE \"Data\" FROM DUAL");
  query->Open();
  return QDateTimeToDateTime(query->FieldByName("Data")->AsDateTime());
}

QString RetornaNomeInstalacao() {
  auto query = NovaQuery();
  query->SQL()->Add("select UPPER(min(name)) NAME from KOVRA.parameters");
  query->Open();
  return query->FieldByName("NAME")->AsString();
}

QString RetornaNomeEmpresa(double Empresa) {
  if (Empresa <= 0) return QStringLiteral("<Todas>");
  auto query = NovaQuery();
  query->SQL()->Add("select RAZAO_SOCIAL NOME from KOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
  query->ParamByName("empresa")->SetAsFloat(Empresa);
  query->Open();
  return query->IsEmpty() ? QString() : AnsiUpperCase(query->FieldByName("NOME")->AsString());
}

QString RetornaRamoAtividade(double Empresa) {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT RAMO_ATIVIDADE FROM KOVRA_FIS.EMPRESA ");
  query->SQL()->Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ");
  query->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Empresa);
  query->Open();
  return query->IsEmpty() ? QString() : query->FieldByName("RAMO_ATIVIDADE")->AsString();
}

std::unique_ptr<TPicture> RetornaLogotipoEmpresa() {
  try {
    auto query = NovaQuery();
    query->SQL()->Add("SELECT LOGOTIPO FROM KOVRA_FIS.EMPRESA");
    query->SQL()->Add(" WHERE CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA");
    query->Open();
    if (query->IsEmpty() || query->FieldByName("LOGOTIPO")->IsNull()) return nullptr;
    auto logotipo = std::make_unique<TPicture>();
    logotipo->LoadFromData(query->FieldByName("LOGOTIPO")->AsBytes());
    return logotipo;
  } catch (const std::exception &) {
    return nullptr;  // reports print without a logo rather than not at all
  }
}

QString TraduzMensagemErro(const QString &Mensagem) {
  auto query = NovaQuery();
  query->SQL()->Add("select kovra.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
  query->ParamByName("mensagem")->SetAsString(Mensagem);
  query->Open();
  const QString traducao = query->FieldByName("mensagem")->AsString();
  return Trim(traducao).isEmpty() ? Mensagem : traducao;
}

QString RetornaParametrosSessaoBDE() {
  TQuery query(nullptr);
  query.SetDatabaseName("data_base");
  query.SQL()->Add("select * from kovra.kovra_session where name like '*BDE*%' order by n_value");
  query.Open();
  TDBStringList parametros;
  for (; !query.Eof(); query.Next())
    parametros.Add(query.FieldByName("name")->AsString().remove("*BDE*") + "=" +
                   query.FieldByName("c_value")->AsString());
  query.Close();
  query.SQL()->Clear();
  query.SQL()->Add("delete kovra.kovra_session where name like '*BDE*%'");
  query.ExecSQL();
  return parametros.Text();
}

TQuery *AbreQuery(const QString &TextoSQL, TQuery *&Query) {
  auto query = NovaQuery();
  query->SQL()->Clear();
  query->SQL()->Add(TextoSQL);
  query->Open();
  Query = query.release();
  return Query;
}

void ReabreDataSet(TDataSet *DataSet) {
  TBookmark marca = DataSet->GetBookmark();
  DataSet->Close();
  DataSet->Open();
  if (!DataSet->IsEmpty() && DataSet->BookmarkValid(marca)) DataSet->GotoBookmark(marca);
  DataSet->FreeBookmark(marca);
}

bool VerificaRegistroAlterado(TDataSet *Query) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return false;
  for (TField *field : Query->Fields()) {
    if (field->IsBlob()) {
      if (field->Modified()) return true;
    } else if (Query->State() == dsEdit) {
      if (TextoDoValor(field->NewValue()) != TextoDoValor(field->OldValue())) return true;
    } else if (Query->State() == dsInsert) {
      if (!field->IsNull()) return true;
    }
  }
  return false;
}

void FechaQuerys(TComponent *Form) {
  for (int i = 0; i < Form->ComponentCount(); ++i)
    if (auto *query = dynamic_cast<TQuery *>(Form->Components(i)); query && query->Active()) query->Close();
}

QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo) {
  if (Antigo.isEmpty()) return Texto;
  QString resultado;
  qsizetype de = 0;
  for (qsizetype achado; (achado = Texto.indexOf(Antigo, de)) >= 0; de = achado + Antigo.size()) {
    resultado += QStringView(Texto).mid(de, achado - de);
    resultado += Novo;
  }
  resultado += QStringView(Texto).mid(de);
  return resultado;
}

void SubstituiNoSQL(TQuery *Query, const QString &Antigo, const QString &Novo) {
  TDBStringList *sql = Query->SQL();
  for (int i = 0; i < sql->Count(); ++i) sql->SetStrings(i, SubstituiTexto(sql->Strings(i), Antigo, Novo));
}

void AtivaTrechosSQL(TQuery *Query, const QStringList &Trechos, bool Ativa) {
  QString sql = Query->SQL()->Text();
  for (const QString &nome : Trechos) {
    const QString ativoInicio = "/*" + nome + "(I)*/", ativoFim = "/*" + nome + "(F)*/";
    const QString inativoInicio = "/*" + nome + "(R)", inativoFim = nome + "(R)*/";
    const QString &inicio = Ativa ? inativoInicio : ativoInicio, &fim = Ativa ? inativoFim : ativoFim;
    const QString &novoInicio = Ativa ? ativoInicio : inativoInicio, &novoFim = Ativa ? ativoFim : inativoFim;
    for (;;) {
      const qsizetype a = sql.indexOf(inicio), f = sql.indexOf(fim);
      // An end marker before its start is no block: leave the text as it is.
      if (a < 0 || f < 0 || f + fim.size() <= a) break;
      const qsizetype depois = f + fim.size();
      QString bloco = sql.mid(a, depois - a);
      bloco = SubstituiTexto(SubstituiTexto(bloco, inicio, novoInicio), fim, novoFim);
      bloco = Ativa ? SubstituiTexto(bloco, "::", ":") : SubstituiTexto(bloco, ":", "::");
      sql = sql.left(a) + bloco + sql.mid(depois);
    }
  }
  Query->SQL()->SetText(sql);
}

// ---- Key lists, audit log and user preferences ----------------------------------

bool FormularioGradeCriado = false;

namespace {

// The check boxes inside a container, at any depth, in the order of its controls.
void CaixasDeMarcacao(TWinControl *Container, std::vector<TCheckBox *> &Caixas) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl *control = Container->Controls(i);
    if (auto *caixa = dynamic_cast<TCheckBox *>(control)) Caixas.push_back(caixa);
    else if (auto *interno = dynamic_cast<TWinControl *>(control)) CaixasDeMarcacao(interno, Caixas);
  }
}

QString TextoBooleano(bool Valor) { return Valor ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

void LimpaClausulaIn(int Chave) {
  auto query = NovaQuery();
  query->SQL()->Add("DELETE KOVRA.CLAUSULA_IN WHERE CHAVE = :Chave");
  query->ParamByName("Chave")->SetAsInteger(Chave);
  query->ExecSQL();
}

void InsereClausulaIn(int Chave, const QVariant &Valor) {
  QString coluna;
  if (!VarIsNull(Valor)) {
    switch (Valor.typeId()) {
      case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
      case QMetaType::UChar: case QMetaType::Float: case QMetaType::Double:
        coluna = "NUMERO ) ";
        break;
      case QMetaType::QDate: case QMetaType::QDateTime:
        coluna = "DATA )";
        break;
      case QMetaType::QString:
        coluna = "CARACTER ) ";
        break;
      default:
        break;
    }
  }
  if (coluna.isEmpty()) throw Exception(QString::fromUtf8("Tipo de dado inválido!"));
  auto query = NovaQuery();
  query->SQL()->Add("INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ");
  query->SQL()->Add(coluna);
  query->SQL()->Add("VALUES ( :CHAVE , :DADOS )");
  query->ParamByName("CHAVE")->SetAsInteger(Chave);
  query->ParamByName("DADOS")->SetAsString(TextoParaBanco(Valor));
  query->ExecSQL();
}

void GravaLogAuditoria(const QString &Descricao, const QString &Acao, const QString &Formulario) {
  const QVariant ativa = RetornaConfiguracao("ativa_log_auditoria");
  if (VarIsNull(ativa) || ativa.toDouble() != 0) return;
  if (RetornaUsuario() == QLatin1String("KOVRA") || !FormularioGradeCriado) return;
  try {
    TQuery query(nullptr);
    query.SetDatabase(DataModule_Library->ConexaoAuditoria());
    for (const char *linha : {"begin", " begin", "  insert into KOVRA.LOG_KOVRA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                              "    values (USER, sysdate, :form, :action, :log ); ", "  commit;",
                              " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"})
      query.SQL()->Add(QString::fromLatin1(linha));
    query.ParamByName("form")->SetAsString(Formulario);
    query.ParamByName("action")->SetAsString(Acao);
    query.ParamByName("log")->SetAsString(Descricao);
    query.ExecSQL();
  } catch (const std::exception &) {
    // the audit log never stops the action it records
  }
}

void GravaPreferenciaUsuario(const QString &Formulario, TWinControl *GroupBox) {
  std::vector<TCheckBox *> caixas;
  CaixasDeMarcacao(GroupBox, caixas);
  TMemIniFile ini(QString{});
  for (TCheckBox *caixa : caixas) ini.WriteString(caixa->Name(), "Checked", TextoBooleano(caixa->Checked()));
  QStringList linhas;
  ini.GetStrings(linhas);
  TDBStringList texto;
  for (const QString &linha : linhas) texto.Add(linha);

  auto query = NovaQuery();
  for (const char *linha :
       {"BEGIN ", "  UPDATE KOVRA.PREFERENCIA_USUARIO ", "     SET PREFERENCIA = :PREFERENCIA ",
        "   WHERE USERNAME = USER ", "     AND FORM = :FORM; ", " IF SQL%NOTFOUND THEN ",
        "   INSERT INTO KOVRA.PREFERENCIA_USUARIO ( ", "     ID_PREFERENCIA_USUARIO, ", "     USERNAME, ",
        "     FORM, ", "     PREFERENCIA) ", "   VALUES ( ", "     KOVRA.SQ_PREFERENCIA_USUARIO.NEXTVAL, ",
        "     USER, ", "     :FORM, ", "     :PREFERENCIA ", "   ); ", " END IF; ", "END; "})
    query->SQL()->Add(QString::fromLatin1(linha));
  query->ParamByName("FORM")->SetAsString(Formulario);
  query->ParamByName("PREFERENCIA")->SetAsBlob(texto.Text().toUtf8());
  query->ExecSQL();
}

void CarregaPreferenciaUsuario(const QString &Formulario, TWinControl *GroupBox) {
  auto query = NovaQuery();
  query->SQL()->Add("SELECT P.PREFERENCIA ");
  query->SQL()->Add("  FROM KOVRA.PREFERENCIA_USUARIO P ");
  query->SQL()->Add(" WHERE P.USERNAME = USER ");
  query->SQL()->Add("   AND P.FORM = :FORM ");
  query->ParamByName("FORM")->SetAsString(Formulario);
  query->Open();
  const QByteArray preferencia = query->IsEmpty() ? QByteArray() : query->FieldByName("PREFERENCIA")->AsBytes();

  const QString arquivo = TempFolder() + Formulario + ".INI";
  QFile saida(arquivo);
  if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(preferencia) != preferencia.size())
    throw Exception(QString::fromUtf8("Não foi possível gravar o arquivo %1").arg(arquivo));
  saida.close();

  TIniFile ini(arquivo);
  std::vector<TCheckBox *> caixas;
  CaixasDeMarcacao(GroupBox, caixas);
  for (TCheckBox *caixa : caixas) {
    bool marcada = false;
    if (TryStrToBool(ini.ReadString(caixa->Name(), "Checked", TextoBooleano(caixa->Checked())), marcada))
      caixa->SetChecked(marcada);
  }
}

bool VerificaPermissao(const QString &Acao, const QString &Formulario) {
  auto query = NovaQuery();
  query->SQL()->Add("select KOVRA.PKG_KOVRA.VERIFICA_PERMISSAO(:ACAO, :FORM) PERMITIDO from dual");
  query->ParamByName("ACAO")->SetAsString(Acao);
  query->ParamByName("FORM")->SetAsString(Formulario);
  query->Open();
  return query->FieldByName("PERMITIDO")->AsInteger() == 1;
}
