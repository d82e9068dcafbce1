// The customers' expedition files: one note's shipped lines laid out by the customer's
// layout (text, CSV or JSON) and queued for e-mail per invoice address.
#include "MaskUtils.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// The column being processed (its position and name), for the failure message.
int PosicaoAtual = 0;
QString NomeAtual;
// Gives for example "3 - Peso" for the third column, counting from 1. Position 0 means no column
// is at work and gives an empty text.
QString CampoAtual() { return PosicaoAtual ? QString::number(PosicaoAtual) + " - " + NomeAtual : QString(); }

// FormataColuna writes the same view name out in its own statement, so a change of view has to be
// made in both places.
const char *const VisaoDados = "KOVRA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC";

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// J and E have their own extensions; the remaining kinds, the semicolon-separated P included, are
// .txt.
QString Extensao(const QString &formato) { return formato == "J" ? ".json" : formato == "E" ? ".csv" : ".txt"; }

// Chosen by the field's type, not by its format. A column of another type, an integer one
// included, follows the text rules.
bool Numerico(TField *f) { return f->DataType() == ftFloat || f->DataType() == ftBCD || f->DataType() == ftCurrency; }
// These name tests look at the column's display name, which comes from the layout's description.
// The prefixes are case-sensitive, while "HORA" is found in either case and at any position.
bool TextoFixo(const QString &nome) { return nome.left(10) == "Texto Fixo"; }
bool Zeros(const QString &nome) { return nome.left(5) == "Zeros"; }
bool Data(const QString &nome) { return nome.left(4) == "Data"; }
bool Hora(const QString &nome) { return nome.toUpper().contains("HORA"); }
// A text column whose format starts with 0 or 9, such as "0000", can still be formatted as a
// number.
bool TextoNumerico(const QString &formato) { return formato.startsWith('0') || formato.startsWith('9'); }

// A value in the short date format, rewritten with the format text as a date pattern.
QHash<QString, QString> CacheData;

// On false, resultado is left untouched, so callers can keep their own value. With the format
// "yyyymmdd", "05/03/2024" becomes "20240305".
bool ComoData(const QString &valor, const QString &formato, QString &resultado) {
  // Only dd/mm/yyyy (blanks around it aside) can read as a date: the others are told apart
  // without parsing or copying.
  qsizetype inicio = 0, fim = valor.size();
  while (inicio < fim && valor[inicio].isSpace()) ++inicio;
  while (fim > inicio && valor[fim - 1].isSpace()) --fim;
  // For " 05/03/2024 " the trimmed range is 1 to 11, ten characters long, with the slashes at 3
  // and 6.
  if (fim - inicio != 10 || valor[inicio + 2] != '/' || valor[inicio + 5] != '/') return false;
  const QString texto = valor.mid(inicio, 10);
  const QString chave = formato + '\x1f' + texto;
  auto achado = CacheData.constFind(chave);
  if (achado != CacheData.constEnd()) {
    // A null entry remembers a text that looks like a date but is none, such as 31/02/2024, so it
    // is parsed only once.
    if (achado->isNull()) return false;
    resultado = *achado;
    return true;
  }
  const QDate data = QDate::fromString(texto, "dd/MM/yyyy");
  const QString r = data.isValid() ? FormatDateTime(formato, QDateTimeToDateTime(QDateTime(data, QTime(0, 0)))) : QString();
  // The limit empties the whole cache instead of dropping single entries. Unlike the number and
  // hour caches, this one is carried over from one note to the next.
  if (CacheData.size() > 100000) CacheData.clear();
  CacheData.insert(chave, r);
  if (r.isNull()) return false;
  resultado = r;
  return true;
}

// Date re-format, else (a format with "9", not fixed text) the mask, else as it is.
QString DataOuMascara(const QString &valor, const QString &formato, bool fixo) {
  QString data;
  if (ComoData(valor, formato, data)) return data;
  // The mask's extra parts ask for its literals to be kept in the result and for a blank as the
  // fill character.
  if (formato.contains('9') && !fixo) return FormatMaskText(formato + ";1; ", valor);
  return valor;
}

// A layout's display name as a quoted identifier: its own quotes doubled.
QString Identificador(const QString &nome) { return "\"" + QString(nome).replace("\"", "\"\"") + "\""; }

// The database's answers of the format routines, asked once per format and value.
// Numbers by format, then by value.
QHash<QString, QHash<double, QString>> CacheNumero;
QHash<QString, QString> CacheHora;

}  // namespace

namespace {

// A number as the database reads it back exactly (shortest round-trip form).
QString TextoNumero(const QVariant &valor) { return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest); }

// The queries add FM themselves and use the mask's length as the width, so FM must not be counted:
// "FM9990,00" becomes "9990.00", seven characters wide.
QString MascaraNumero(const QString &formato) { return QString(formato).replace(',', '.').remove("FM"); }

// Rows of (value, formatted) into the cache, cut to the mask's length.
void GuardaNumeros(TQuery *q, const QString &formato, const QString &mascara) {
  QHash<double, QString> &cache = CacheNumero[formato];
  if (cache.size() > 100000) cache.clear();
  TField *valor = q->Fields(0), *texto = q->Fields(1);
  // The database formats with a point, and the comma of the layout is put back afterwards: 12.5
  // under "0000,00" comes as "0012.50" and is stored as "0012,50".
  const bool virgula = formato.contains(',');
  for (; !q->Eof(); q->Next()) {
    QString r = texto->AsString().left(int(mascara.size()));
    if (virgula) r.replace('.', ',');
    // The key is the number read back from the row. It has to equal the double that
    // formatarNumeroLayout looks up, which is why values travel in their shortest exact form.
    cache.insert(valor->AsFloat(), r);
  }
}

// TRIM(LPAD(TO_CHAR(value, 'FM' || mask), LENGTH(mask))) of every value at once, into the cache.
void FormataNumeros(const QString &formato, const QStringList &valores) {
  const QString mascara = MascaraNumero(formato);
  auto q = NovaConsulta("SELECT X.T, TRIM(LPAD(TO_CHAR(CAST(X.T AS NUMERIC), 'FM' || :MASCARA), LENGTH(:MASCARA))) F"
                        " FROM (SELECT UNNEST(STRING_TO_ARRAY(:LISTA, ';')) T) X");
  q->ParamByName("MASCARA")->SetAsString(mascara);
  // A semicolon cannot occur in a number's text, so the array is split exactly between the values.
  q->ParamByName("LISTA")->SetAsString(valores.join(';'));
  q->Open();
  GuardaNumeros(q.get(), formato, mascara);
}

// The distinct numbers of a number column of the note's lines, formatted in one request
// before the rows are written (the column is one of the data view's).
void FormataColuna(const QString &campo, const QString &formato, double idNota) {
  const QString mascara = MascaraNumero(formato);
  // The column name is pasted into the statement, so it must already be known as a column of the
  // view; enviarArquivoExpedicao checks that first. Nulls are left out because the column rules
  // treat them separately.
  auto q = NovaConsulta(QString("SELECT DISTINCT V.%1 T, TRIM(LPAD(TO_CHAR(V.%1, 'FM' || :MASCARA), LENGTH(:MASCARA))) F"
                            " FROM KOVRA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
                            " AND V.%1 IS NOT NULL")
                        .arg(campo));
  q->ParamByName("MASCARA")->SetAsString(mascara);
  q->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q->Open();
  GuardaNumeros(q.get(), formato, mascara);
}

}  // namespace

// Normally answers from what FormataColuna loaded. A value not there, such as one from a text
// column or the 0 that stands in for a null, costs one request and is then cached.
QString TF_eDoc::formatarNumeroLayout(const QString &formato, const QVariant &valor) {
  if (valor.isNull()) return QString();
  const double numero = valor.toDouble();
  // Taking the entry with [] creates it when absent, so FormataNumeros fills this same inner hash
  // and the reference sees the new value.
  const QHash<double, QString> &cache = CacheNumero[formato];
  auto achado = cache.constFind(numero);
  if (achado == cache.constEnd()) {
    FormataNumeros(formato, {TextoNumero(valor)});
    // The fill changes the hash, so the earlier iterator cannot be used and the value is looked up
    // again.
    achado = cache.constFind(numero);
  }
  return achado == cache.constEnd() ? QString() : *achado;
}

QString TF_eDoc::formatarHoraLayout(const QString &formato, const QString &valor) {
  // The separator keeps pairs apart: without it, format "ab" with value "c" and format "a" with
  // value "bc" would share one key.
  const QString chave = formato + '\x1f' + valor;
  auto achado = CacheHora.constFind(chave);
  if (achado != CacheHora.constEnd()) return *achado;
  QString resultado;
  formatarDataMascara(valor, formato, resultado);
  if (CacheHora.size() > 100000) CacheHora.clear();
  CacheHora.insert(chave, resultado);
  return resultado;
}

// RPAD(value, length of the format): padded with blanks or cut; null or empty is one blank.
namespace {

QString Completa(const QString &formato, QString texto) {
  if (texto.isEmpty()) texto = " ";
  // Only the format's length matters, not its characters: under "XXXXX", "AB" is padded to five
  // characters and "ABCDEFG" is cut to "ABCDE". An empty format gives an empty text.
  const int tamanho = int(formato.size());
  if (tamanho <= 0) return QString();
  return texto.size() >= tamanho ? texto.left(tamanho) : texto.leftJustified(tamanho, ' ');
}

}  // namespace

QString TF_eDoc::completarTextoLayout(const QString &formato, const QVariant &valor) {
  return Completa(formato, valor.isNull() ? QString() : valor.toString());
}

QString TF_eDoc::formatoLayoutArquivo(double id_layout) {
  return retornaFormatoLayoutArquivo(id_layout);
}

namespace {

// The rules of one column; the format comes from the layout's field at the same position.
struct TColuna {
  // Belongs to the dataset, so the columns may be used only while that dataset lives and stays
  // open. The field follows the current row, which lets one TColuna serve all the rows.
  TField *campo;
  QString nome, formato;
  bool numero, fixo;
};

QString Posicional(TF_eDoc *tela, const TColuna &c, bool aparar) {
  QString v;
  if (c.numero) {
    v = c.campo->IsNull() && c.formato.startsWith('9') ? QString(" ")
                                                        : tela->formatarNumeroLayout(c.formato, c.campo->AsVariant());
  } else {
    // The order of the tests matters. A "Data" column must skip the padding: cut to the eight
    // characters of "yyyymmdd", "05/03/2024" would be "05/03/20" and ComoData would no longer
    // recognise it.
    if (c.fixo)
      v = c.formato;
    else if (Data(c.nome))
      v = c.campo->AsString();
    else if (Hora(c.nome))
      v = tela->formatarHoraLayout(c.formato, c.campo->AsString());
    else if (TextoNumerico(c.formato))
      v = tela->formatarNumeroLayout(c.formato, c.campo->IsNull() ? QVariant(0) : c.campo->AsVariant());
    else
      v = Completa(c.formato, c.campo->AsString());
    v = DataOuMascara(v, c.formato, c.fixo);
  }
  // Fixed-width files need the blanks to keep their positions; the delimited kinds ask for them to
  // be removed.
  return aparar ? v.trimmed() : v;
}

QString Delimitado(TF_eDoc *tela, const TColuna &c, const QString &separador) {
  QString v;
  if (c.numero) {
    v = c.campo->IsNull() && c.formato.startsWith('9') ? QString(" ")
                                                        : tela->formatarNumeroLayout(c.formato, c.campo->AsVariant());
  } else {
    // A separator inside the fixed text would open an extra column, so with ";" the text "A;B"
    // goes out as "A B".
    if (c.fixo)
      v = QString(c.formato).replace(separador, " ");
    else if (Hora(c.nome))
      v = tela->formatarHoraLayout(c.formato, c.campo->AsString());
    else if (Zeros(c.nome))
      v = c.formato;
    else
      v = c.campo->AsString().replace(',', '.');
    v = DataOuMascara(v, c.formato, c.fixo);
  }
  // The separator goes in front of the value. The line's first column comes from Posicional
  // without one, so a line neither starts nor ends with a separator.
  return separador + v.trimmed();
}

QString Virgula(TF_eDoc *tela, const TColuna &c) {
  QString v;
  if (c.numero) {
    // Here a null number is formatted as 0, while Posicional and Delimitado write one blank for it
    // under a format starting with 9.
    v = tela->formatarNumeroLayout(c.formato, c.campo->IsNull() ? QVariant(0) : c.campo->AsVariant());
  } else {
    if (c.fixo || Zeros(c.nome))
      v = c.formato;
    else if (Hora(c.nome))
      v = tela->formatarHoraLayout(c.formato, c.campo->AsString());
    else
      v = c.campo->AsString().replace(',', '.');
    // Only the date rewrite applies in this kind; a format containing "9" is not used as a mask on
    // text.
    QString data;
    if (ComoData(v, c.formato, data)) v = data;
  }
  // The comma is the column separator here, so the one a number format puts back is turned into a
  // point again: "0012,50" is written as "0012.50".
  return "," + v.replace(',', '.').trimmed();
}

}  // namespace

void TF_eDoc::escreverArquivoExpedicao(TQuery *dados, const QString &tipo, double id_layout, const QString &arquivo) {
  // Kind F stays without a separator because its columns are told apart by width. A kind not
  // listed here returns before a file is created.
  const QString separador = tipo == "P" ? ";" : tipo == "I" ? "|" : tipo == "T" ? "," : QString();
  if (tipo != "F" && separador.isEmpty()) return;
  // The format of column i is the layout's field number i in ORDEM order.
  auto formatos = NovaConsulta(
      "SELECT FORMATO FROM (SELECT C.FORMATO, ROW_NUMBER() OVER (ORDER BY C.ORDEM) NUMERO"
      " FROM KOVRA_VEN.LAYOUT_EXP_REC_CAMPOS C, KOVRA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"
      " WHERE D.CAMPO = C.CAMPO AND C.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT) X WHERE NUMERO = :VALOR");
  formatos->SetName("Q_LocalizaFormatoCampo");
  QList<TColuna> colunas;
  for (int i = 0; i < dados->FieldCount(); ++i) {
    TField *f = dados->Fields(i);
    // Set before the lookup, so that an error while reading the formats also names its column.
    PosicaoAtual = i + 1;
    NomeAtual = f->FieldName();
    formatos->Close();
    formatos->ParamByName("ID_LAYOUT")->SetAsFloat(id_layout);
    // Formats are matched by position, not by name. The columns of dados must therefore stand in
    // ORDEM order, as the field list that built its SELECT does.
    formatos->ParamByName("VALOR")->SetAsInteger(i + 1);
    formatos->Open();
    colunas << TColuna{f, f->FieldName(), formatos->FieldByName("FORMATO")->AsString(), Numerico(f),
                       TextoFixo(f->FieldName())};
  }
  QFile saida(arquivo);
  if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception("Não foi possível criar o arquivo " + arquivo);
  QByteArray texto;
  QString linha;
  for (dados->First(); !dados->Eof(); dados->Next()) {
    linha.resize(0);  // keeps its room for the next line
    for (int i = 0; i < colunas.size(); ++i) {
      const TColuna &c = colunas[i];
      PosicaoAtual = i + 1;
      NomeAtual = c.nome;
      // The first column goes through Posicional in each kind, trimmed unless the file is
      // fixed-width.
      if (tipo == "F" || i == 0)
        linha += Posicional(this, c, tipo != "F");
      else if (tipo == "T")
        linha += Virgula(this, c);
      else
        linha += Delimitado(this, c, separador);
    }
    linha += QLatin1String("\r\n");
    // Latin-1 takes one byte per character, so a fixed width in characters is the same width in
    // bytes.
    texto += linha.toLatin1();
  }
  saida.write(texto);
}

// Checks the layout's fields, builds the SELECT from them, writes a temporary file, queues it for
// each address and deletes it. vArquivoExpedicaoGerado carries the outcome to the caller; errors
// other than an abort are logged and not passed on.
void TF_eDoc::enviarArquivoExpedicao(TQuery *campos, const QString &numero_documento, double codigo_empresa,
                                     const QString &, double id_layout, double id_nota_fiscal, double id_entidade_dest) {
  PosicaoAtual = 0;
  // Both caches start empty for each file, so they hold no more than one note's answers.
  CacheNumero.clear();
  CacheHora.clear();
  try {
    const QString formato = formatoLayoutArquivo(id_layout);
    const QString arquivo = GetNomeDiretorioTemp() + "EXPEDICAO_NF" + numero_documento + Extensao(formato);
    // Each layout field must be a column of the data view; its display name goes in as a
    // quoted identifier, so a layout row never changes the statement.
    auto visao = NovaConsulta(QString("SELECT V.* FROM ") + VisaoDados + " V WHERE 1 = 0");
    // Opened only for its column names and types; the condition 1 = 0 returns no rows.
    visao->Open();
    QSet<QString> existentes;
    // Upper case on both sides lets a layout name a column in either case.
    for (int i = 0; i < visao->FieldCount(); ++i) existentes << visao->Fields(i)->FieldName().toUpper();
    QStringList sql{"SELECT"};
    QList<QPair<QString, QString>> numeros;  // number columns and their formats
    int n = 0;
    for (campos->First(); !campos->Eof(); campos->Next()) {
      const QString campo = campos->FieldByName("CAMPO")->AsString().trimmed();
      PosicaoAtual = ++n;
      NomeAtual = campo;
      // The handler at the end logs this with CampoAtual, so the clerk sees the position and name
      // of the wrong field.
      if (!existentes.contains(campo.toUpper())) throw Exception("O campo não existe nos dados da Expedição.");
      // The type comes from the view's own field. Numeric columns are noted here so that their
      // values can be formatted together before writing.
      if (Numerico(visao->FieldByName(campo))) numeros << qMakePair(campo, campos->FieldByName("FORMATO")->AsString());
      // The description becomes the column's name in dados. It is therefore what the fixed text,
      // date, hour and zeros tests look at, and also the CSV title and the JSON key.
      sql << QString(n == 1 ? "  TMP." : " ,TMP.") + campo + " AS " + Identificador(campos->FieldByName("DESCRICAO")->AsString());
    }
    // Back to no column, so that a failure of the whole statement is not blamed on the last field
    // checked.
    PosicaoAtual = 0;
    sql << " FROM ( SELECT V.*" << QString("FROM ") + VisaoDados + " V" << "WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
        << ") TMP";
    auto dados = NovaConsulta(sql.join("\n"));
    dados->SetName("Q_DadosLayoutArquivo");
    dados->ParamByName("ID_NOTA_FISCAL")->SetDataType(ftFloat);
    dados->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(id_nota_fiscal);
    dados->Open();
    if (dados->IsEmpty()) {
      vArquivoExpedicaoGerado = 0;
      semDadosExpedicao = true;  // said once, as information, when the run ends
      return;
    }
    // Raised before writing; an unknown kind, a customer without addresses or an exception sets it
    // back to 0.
    vArquivoExpedicaoGerado = 1;
    QFile::remove(arquivo);
    // JSON carries the numbers unformatted, so it needs no loading.
    if (formato != "J")
      for (const auto &c : numeros) FormataColuna(c.first, c.second, id_nota_fiscal);
    if (formato == "T" || formato == "P" || formato == "F" || formato == "I") {
      escreverArquivoExpedicao(dados.get(), formato, id_layout, arquivo);
    } else if (formato == "J" || formato == "E") {
      QStringList formatos;
      // The field list and the columns of dados share one order, so entry i is the format of
      // column i.
      for (campos->First(); !campos->Eof(); campos->Next()) formatos << campos->FieldByName("FORMATO")->AsString();
      QList<TColuna> colunas;
      for (int i = 0; i < dados->FieldCount(); ++i) {
        TField *f = dados->Fields(i);
        colunas << TColuna{f, f->FieldName(), formatos.value(i), Numerico(f), TextoFixo(f->FieldName())};
      }
      QByteArray texto;
      QJsonArray linhas;
      if (formato == "E") {
        QStringList titulos;
        for (const TColuna &c : colunas) titulos << c.nome;
        texto += titulos.join(';').toLatin1() + "\r\n";
      }
      for (dados->First(); !dados->Eof(); dados->Next()) {
        QStringList valores;
        QJsonObject objeto;
        for (int i = 0; i < colunas.size(); ++i) {
          const TColuna &c = colunas[i];
          PosicaoAtual = i + 1;
      NomeAtual = c.nome;
          if (formato == "E") {
            // Trimmed values without a separator of their own; the join below adds the semicolons.
            valores << Posicional(this, c, true);
          } else if (c.numero) {
            // Numbers stay JSON numbers and a null stays null; the column's format is not applied.
            objeto.insert(c.nome, c.campo->IsNull() ? QJsonValue() : QJsonValue(c.campo->AsFloat()));
          } else {
            // Text is neither padded nor masked for JSON; only a value that reads as a date is
            // rewritten.
            QString v = c.fixo ? c.formato : c.campo->AsString(), data;
            if (ComoData(v, c.formato, data)) v = data;
            // QJsonObject keeps its keys sorted, so the layout's column order does not show in the
            // JSON. Two columns with the same name leave one key, holding the later value.
            objeto.insert(c.nome, v);
          }
        }
        if (formato == "E")
          texto += valores.join(';').toLatin1() + "\r\n";
        else
          linhas.append(objeto);
      }
      // The JSON is produced in UTF-8 and converted, so that this kind is written in Latin-1 like
      // the others.
      if (formato == "J") texto = QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)).toLatin1();
      QFile saida(arquivo);
      if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception("Não foi possível criar o arquivo " + arquivo);
      saida.write(texto);
    } else {
      // A kind this writer does not know: no file, nothing queued.
      vArquivoExpedicaoGerado = 0;
      return;
    }
    auto emails = NovaConsulta("SELECT EMAIL FROM KOVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE"
                               " AND TIPO_MAIL = 'FA' ORDER BY ID_ENTIDADE_EMAIL");
    emails->SetName("Q_email");
    emails->ParamByName("ID_ENTIDADE")->SetAsFloat(id_entidade_dest);
    emails->Open();
    for (; !emails->Eof(); emails->Next())
      enviarEmailArquivoExpedicao(arquivo, emails->FieldByName("EMAIL")->AsString(), codigo_empresa,
                                  QString::number(id_nota_fiscal, 'f', 0));
    // Removed only after the last address, since each message is given the same file path.
    QFile::remove(arquivo);
    // IsEmpty speaks of the result, not of the position, so it still tells "no addresses" after
    // the loop has reached the end.
    if (emails->IsEmpty()) {
      vArquivoExpedicaoGerado = 0;
      exibirLog("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento " +
                    numero_documento + "!",
                clRed);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    vArquivoExpedicaoGerado = 0;
    exibirLog("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o"
              " campo " +
                  CampoAtual() + " com problema de formato." +
                  " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + Mensagem(E),
              clRed);
  }
}

void TF_eDoc::gerenciarEnvioArquivoExpedicao(TQuery *Q) {
  if (!Q || !Q->Active()) return;
  // Created on the first call and kept in the member, so later notes and runs only change the
  // parameter and open it again.
  if (!Q_LayoutArquivoCampos)
    Q_LayoutArquivoCampos = NovaQueryEdoc(this, "Q_LayoutArquivoCampos",
                                          "SELECT CAMPO, DESCRICAO, FORMATO FROM KOVRA_VEN.V_ARQUIVO_EXPEDICAO"
                                          " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT ORDER BY ORDEM");
  auto cliente = NovaConsulta(
      "SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC, L.ID_LAYOUT_ARQUIVO_EXP_REC LAYOUT,"
      " NVL(L.ATIVO, 0) ATIVO, NVL(L.EXPEDICAO, 0) EXPEDICAO"
      " FROM KOVRA_VEN.ENTIDADE E JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"
      " LEFT JOIN KOVRA_VEN.LAYOUT_ARQUIVO_EXP_REC L ON L.ID_LAYOUT_ARQUIVO_EXP_REC = C.ID_LAYOUT_ARQUIVO_EXP_REC"
      " WHERE E.ID_ENTIDADE = :ID_ENTIDADE");
  bool primeira = true;
  semDadosExpedicao = false;
  for (Q->First(); !Q->Eof(); Q->Next()) {
    // Lowered before the tests, so a note skipped by a continue does not keep the 1 of the note
    // before it.
    vArquivoExpedicaoGerado = 0;
    const QString entidade = Q->FieldByName("id_entidade_dest")->AsString();
    cliente->Close();
    cliente->ParamByName("ID_ENTIDADE")->SetAsFloat(Q->FieldByName("id_entidade_dest")->AsFloat());
    cliente->Open();
    if (cliente->IsEmpty()) continue;
    const QString layout = cliente->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsString();
    // The left join leaves LAYOUT null when the customer has no layout or an id that matches none.
    // The two checks are then passed over, and an empty field list further down ends the note.
    if (!cliente->FieldByName("LAYOUT")->IsNull()) {
      const QString inicio = "Arquivo Expedição não enviado porque o Layout " + layout +
                             " parametrizado nas Preferências do Cliente " + entidade;
      if (cliente->FieldByName("ATIVO")->AsInteger() != 1) {
        exibirLog(inicio + " não está Ativo.", clRed);
        continue;
      }
      if (cliente->FieldByName("EXPEDICAO")->AsInteger() == 0) {
        exibirLog(inicio + " não é do tipo Expedição.", clRed);
        continue;
      }
    }
    if (cliente->FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")->AsInteger() != 1) continue;
    // The opening messages appear once per run, and only when a customer who takes the file by
    // e-mail is found.
    if (primeira) {
      exibirLog("Configurando Layout Da Expedição para envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      primeira = false;
    }
    Q_LayoutArquivoCampos->Close();
    Q_LayoutArquivoCampos->ParamByName("ID_LAYOUT")->SetAsFloat(cliente->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsFloat());
    Q_LayoutArquivoCampos->Open();
    if (Q_LayoutArquivoCampos->IsEmpty()) continue;
    enviarArquivoExpedicao(Q_LayoutArquivoCampos, Q->FieldByName("numero_documento")->AsString(),
                           Q->FieldByName("codigo_empresa")->AsFloat(), Q->FieldByName("nome_dest")->AsString(),
                           cliente->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsFloat(),
                           Q->FieldByName("id_nota_fiscal")->AsFloat(), Q->FieldByName("id_entidade_dest")->AsFloat());
  }
  // notes never read at the expedition have no file to send: not a failure of the authorised notes
  if (semDadosExpedicao)
    exibirLog("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do"
              " Arquivo por E-mail!",
              clBlack);
  // The flag holds the result of the last note read, so it is 0 here when that note was skipped or
  // failed.
  if (vArquivoExpedicaoGerado == 1 && vExisteAutoTexto)
    exibirLog("Envio de email com o Layout da Expedição finalizado.", clBlack);
}
