// The NF-e side of the component manager: the expedition file a customer receives for
// each note, built by its layout and queued for e-mail, and its layout-driven writer.
#include "MaskUtils.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// The column being written (its number, " - ", its name), for the failure message.
QString CampoAtual;

const char *const VisaoDados = "KOVRA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC";

QString Extensao(const QString &formato) {
  return formato == "J" ? ".json" : formato == "E" ? ".csv" : ".txt";
}

bool Numerico(TField *f) { return f->DataType() == ftFloat || f->DataType() == ftBCD || f->DataType() == ftCurrency; }
bool TextoFixo(const QString &nome) { return nome.left(10).compare("Texto Fixo", Qt::CaseInsensitive) == 0; }
bool Zeros(const QString &nome) { return nome.left(5).compare("Zeros", Qt::CaseInsensitive) == 0; }
bool Data(const QString &nome) { return nome.left(4).compare("Data", Qt::CaseInsensitive) == 0; }
bool Hora(const QString &nome) { return nome.toUpper().contains("HORA"); }

// The value rewritten with the mask as a date when it reads as one (dd/mm/yyyy).
bool ComoData(const QString &valor, const QString &mascara, QString &resultado) {
  const QDate data = QDate::fromString(valor.trimmed(), "dd/MM/yyyy");
  if (!data.isValid()) return false;
  resultado = FormatDateTime(mascara, QDateTimeToDateTime(QDateTime(data, QTime(0, 0))));
  return true;
}

// The date step, then (with edit mask) the value laid into the mask with blanks.
QString DataEMascara(const QString &valor, const QString &mascara, bool textoFixo, bool editMask = true) {
  QString resultado;
  if (ComoData(valor, mascara, resultado)) return resultado;
  if (editMask && mascara.contains('9') && !textoFixo) return FormatMaskText(mascara + ";1; ", valor);
  return valor;
}

// The mask M of column n of the layout, by the fields' order.
QString MascaraDaColuna(double idLayout, int n) {
  auto q = NovaConsulta(
      "SELECT CAMPO, FORMATO, ORDEM, DESCRICAO, PERMITE_EDICAO FROM (SELECT C.CAMPO, C.FORMATO, C.ORDEM, D.DESCRICAO,"
      " D.PERMITE_EDICAO, ROW_NUMBER() OVER (ORDER BY C.ORDEM) NUMERO FROM KOVRA_VEN.LAYOUT_EXP_REC_CAMPOS C,"
      " KOVRA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D WHERE D.CAMPO = C.CAMPO AND C.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT)"
      " WHERE NUMERO = :VALOR");
  q->SetName("Q_LocalizaFormatoCampo");
  q->ParamByName("ID_LAYOUT")->SetAsFloat(idLayout);
  q->ParamByName("VALOR")->SetAsInteger(n);
  q->Open();
  return q->FieldByName("FORMATO")->AsString();
}

// The short text rule of the P, I and T formats.
QString TextoCurto(TField *f, const QString &m, const QString &separador) {
  const QString nome = f->FieldName();
  if (TextoFixo(nome)) return separador.isEmpty() ? m : QString(m).replace(separador, " ");
  if (Hora(nome)) {
    QString r;
    formatarDataMascara(f->AsString(), m, r);
    return r;
  }
  if (Zeros(nome)) return m;
  return f->AsString().replace(',', '.');
}

// The number rule: N (a null read as zero), and V (one blank for a null under a mask of nines).
QString Numero(TField *f, const QString &m, QString *n = nullptr) {
  QString formatado;
  TF_eDoc_Nativo::formatarNumeroMascara(m, formatado, f->IsNull() ? QVariant(0.0) : f->AsVariant());
  if (n) *n = formatado;
  return f->IsNull() && m.startsWith('9') ? QString(" ") : formatado;
}

// The full text rule of the fixed-width format.
QString TextoCompleto(TField *f, const QString &m) {
  const QString nome = f->FieldName();
  if (TextoFixo(nome)) return m;
  if (Data(nome)) return f->AsString();
  QString r;
  if (Hora(nome)) {
    formatarDataMascara(f->AsString(), m, r);
  } else if (m.startsWith('0') || m.startsWith('9')) {
    TF_eDoc_Nativo::formatarNumeroMascara(m, r, f->IsNull() ? QVariant(0) : f->AsVariant());
  } else {
    TF_eDoc_Nativo::formataTextoLayout(m, f->AsString(), r);
  }
  return r;
}

}  // namespace

void TF_eDoc_Nativo::formatarNumeroMascara(const QString &mascara, QString &resultado, const QVariant &valor) {
  // Without a value the database answers null: nothing to ask.
  resultado.clear();
  if (valor.isNull()) return;
  auto q = NovaConsulta("SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(:MASCARA))) TEXTO FROM DUAL");
  q->ParamByName("VALOR")->SetAsFloat(valor.toDouble());
  q->ParamByName("MASCARA")->SetAsString(QString(mascara).replace(',', '.').remove("FM"));
  q->Open();
  resultado = q->FieldByName("TEXTO")->AsString();
  if (mascara.contains(',')) resultado.replace('.', ',');
}

void TF_eDoc_Nativo::formataTextoLayout(const QString &mascara, const QString &valor, QString &resultado) {
  auto q = NovaConsulta("SELECT RPAD(:VALOR, :TAMANHO) TEXTO FROM DUAL");
  q->ParamByName("VALOR")->SetAsString(valor.isEmpty() ? QString(" ") : valor);
  q->ParamByName("TAMANHO")->SetAsInteger(int(mascara.size()));
  q->Open();
  resultado = q->FieldByName("TEXTO")->AsString();
}

void TF_eDoc_Nativo::geraArquivoLayout(TQuery *dados, const QString &formato, double idLayout, const QString &arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception("Não foi possível criar o arquivo " + arquivo);
  const QString separador = formato == "P" ? ";" : formato == "I" ? "|" : formato == "T" ? "," : QString();
  if (formato != "F" && separador.isEmpty()) return;
  const int colunas = dados->FieldCount();
  QStringList mascaras;
  for (; !dados->Eof(); dados->Next()) {
    QString linha;
    for (int n = 1; n <= colunas; ++n) {
      TField *campo = dados->Fields(n - 1);
      CampoAtual = QString::number(n) + " - " + campo->FieldName();
      if (mascaras.size() < n) mascaras << MascaraDaColuna(idLayout, n);
      const QString &m = mascaras[n - 1];
      const bool fixo = TextoFixo(campo->FieldName());
      QString peca;
      if (formato == "F" || ((formato == "P" || formato == "I") && n == 1)) {
        peca = Numerico(campo) ? Numero(campo, m) : DataEMascara(TextoCompleto(campo, m), m, fixo);
        if (formato != "F") peca = peca.trimmed();
      } else if (formato == "P" || formato == "I") {
        peca = separador +
               (Numerico(campo) ? Numero(campo, m) : DataEMascara(TextoCurto(campo, m, separador), m, fixo)).trimmed();
      } else if (n == 1) {  // T
        peca = (Numerico(campo) ? Numero(campo, m) : TextoCurto(campo, m, QString())).trimmed();
      } else {
        QString n_;
        if (Numerico(campo))
          Numero(campo, m, &n_);
        else
          n_ = DataEMascara(TextoCurto(campo, m, QString()), m, fixo, false);
        peca = separador + n_.replace(',', '.');
      }
      linha += peca;
    }
    f.write(linha.toLatin1() + "\r\n");
  }
}

void TF_eDoc_Nativo::gerarArquivoLayoutExpedicao(TQuery *campos, const QString &numeroNota, double codigoEmpresa,
                                                 const QString &nomeDestinatario, double idLayout, double idNota,
                                                 double idEntidadeDestinatario) {
  abrirEmail(idEntidadeDestinatario, codigoEmpresa);
  const QString arquivo = GetNomeDiretorioTemp() + "EXPEDICAO_NF" + numeroNota + Extensao(retornaFormatoLayoutArquivo(idLayout));
  QFile::remove(arquivo);
  CampoAtual.clear();
  const auto falha = [&](const QString &mensagem) {
    FcontrolaExibicaoMSGExpedicao = 0;
    exibirLog("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o"
              " campo " +
                  CampoAtual + " com problema de formato." +
                  " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + mensagem,
              clRed);
  };
  try {
    // A layout names its columns: each must be a column of the data view, and its title
    // is written as a quoted name, so nothing of the layout becomes SQL of its own.
    auto visao = NovaConsulta(QString("SELECT V.* FROM ") + VisaoDados + " V WHERE 1 = 0");
    visao->Open();
    QSet<QString> colunas;
    for (int i = 0; i < visao->FieldCount(); ++i) colunas << visao->Fields(i)->FieldName().toUpper();
    QStringList sql{"SELECT"};
    int n = 0;
    for (campos->First(); !campos->Eof(); campos->Next()) {
      const QString campo = campos->FieldByName("CAMPO")->AsString().trimmed(),
                    descricao = campos->FieldByName("DESCRICAO")->AsString();
      CampoAtual = QString::number(++n) + " - " + campo;
      if (!colunas.contains(campo.toUpper())) throw Exception("O campo não existe nos dados da Expedição.");
      if (descricao.trimmed().isEmpty() || descricao.contains('"'))
        throw Exception("A descrição do campo não pode ficar vazia nem conter aspas.");
      sql << QString(n == 1 ? "  TMP." : " ,TMP.") + campo + " AS \"" + descricao + "\"";
    }
    CampoAtual.clear();
    sql << " FROM ( SELECT V.*" << QString("          FROM ") + VisaoDados + " V"
        << "         WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL" << "        ) TMP";
    auto dados = NovaConsulta(sql.join("\n"));
    dados->SetName("Q_DadosLayout");
    dados->ParamByName("ID_NOTA_FISCAL")->SetDataType(ftFloat);
    dados->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    dados->Open();
    if (dados->IsEmpty()) {
      FcontrolaExibicaoMSGExpedicao = 0;
      semDadosExpedicao = true;  // said once, as information, when the run ends
      return;
    }
    FcontrolaExibicaoMSGExpedicao = 1;
    const QString formato = retornaFormatoLayoutArquivo(idLayout);
    bool escrito = true;
    if (formato == "T" || formato == "P" || formato == "F" || formato == "I") {
      geraArquivoLayout(dados.get(), formato, idLayout, arquivo);
    } else if (formato == "J" || formato == "E") {
      QStringList mascaras;
      for (campos->First(); !campos->Eof(); campos->Next()) mascaras << campos->FieldByName("FORMATO")->AsString();
      QJsonArray linhas;
      QStringList texto;
      if (formato == "E") {
        QStringList titulos;
        for (int i = 0; i < dados->FieldCount(); ++i) titulos << dados->Fields(i)->FieldName();
        texto << titulos.join(';');
      }
      for (; !dados->Eof(); dados->Next()) {
        QJsonObject objeto;
        QStringList valores;
        for (int i = 0; i < dados->FieldCount(); ++i) {
          TField *f = dados->Fields(i);
          const QString nome = f->FieldName(), &m = mascaras.value(i);
          CampoAtual = QString::number(i + 1) + " - " + nome;
          if (formato == "J") {
            if (Numerico(f)) {
              objeto.insert(nome, f->AsFloat());
            } else {
              QString valor = TextoFixo(nome) ? m : f->AsString(), data;
              if (ComoData(valor, m, data)) valor = data;
              objeto.insert(nome, valor);
            }
            continue;
          }
          QString v;
          if (Numerico(f)) {
            v = Numero(f, m);
          } else {
            v = TextoFixo(nome) ? m : Data(nome) ? f->AsString() : QString();
            if (!TextoFixo(nome) && !Data(nome)) {
              if (Hora(nome))
                formatarDataMascara(f->AsString(), m, v);
              else if (m.startsWith('0') || m.startsWith('9'))
                formatarNumeroMascara(m, v, f->IsNull() ? QVariant(0) : f->AsVariant());
              else
                formataTextoLayout(m, f->AsString(), v);
            }
            v = DataEMascara(v, m, TextoFixo(nome));
          }
          valores << v.trimmed();
        }
        if (formato == "J")
          linhas.append(objeto);
        else
          texto << valores.join(';');
      }
      QFile f(arquivo);
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception("Não foi possível criar o arquivo " + arquivo);
      f.write(formato == "J" ? QJsonDocument(linhas).toJson(QJsonDocument::Compact) : (texto.join("\r\n") + "\r\n").toLatin1());
    } else {
      escrito = false;
    }
    if (escrito) {
      for (Q_email->First(); !Q_email->Eof(); Q_email->Next())
        registrarEmailArquivoExpedicao(arquivo, Q_email->FieldByName("email")->AsString(), codigoEmpresa, numeroNota,
                                       QString::number(idNota, 'f', 0));
      QFile::remove(arquivo);
    }
    if (Q_email->IsEmpty()) {
      FcontrolaExibicaoMSGExpedicao = 0;
      exibirLog("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento " +
                    numeroNota + "!",
                clRed);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    falha(QString::fromUtf8(E.what()));
  }
}
