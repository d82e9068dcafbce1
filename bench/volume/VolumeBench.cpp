// The clerk's paths over a large plant's data: each path drives its screen as the clerk does,
// and the statements the screen ran, with the text and parameters it left in them, are run
// again under EXPLAIN ANALYZE for the server's time (planning and execution, the median of
// three after one to warm the cache; a statement of more than 5 s counts once, and one past
// 60 s counts as 60 s with the worst node of its plan's estimates). The databases are grown beforehand by
// scripts/bench-volume.sh: kovra_volume_demo, kovra_volume_1y and kovra_volume_5y, those
// present. Goals: within 100 ms at 1 year, within 2x of its own 1-year time at 5 years; a
// path that misses names its plan's worst node (the most time of its own).
#include <Dialogs.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "InstrucoesGravadas.h"
#include "OracleDialect.h"
#include "Biblioteca.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedido.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Recebimento_Titulo.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Receber_Novo.h"

namespace {

constexpr double kMetaAnoMs = 100, kMetaCrescimento = 2;
constexpr int kRodadas = 3;
constexpr double kLonga = 5000;  // ms
constexpr double kLimite = 60000;  // ms: the session's statement_timeout

struct Tempo {
  std::vector<double> ms;  // one per round, sorted
  QString pior;            // the plan's worst node in the last round
  double Mediana() const { return ms.empty() ? 0 : ms[ms.size() / 2]; }
};

// The node's time of its own: its total over its loops less its children's.
void PiorNo(const QJsonObject &no, double &pior, QString &nome) {
  double filhos = 0;
  for (const QJsonValue &f : no["Plans"].toArray()) {
    const QJsonObject c = f.toObject();
    filhos += c["Actual Total Time"].toDouble() * c["Actual Loops"].toDouble();
    PiorNo(c, pior, nome);
  }
  const double proprio = no["Actual Total Time"].toDouble() * no["Actual Loops"].toDouble() - filhos;
  if (proprio > pior) {
    pior = proprio;
    nome = no["Node Type"].toString();
    for (const char *k : {"Index Name", "Relation Name", "Function Name"})
      if (no.contains(k)) nome += " " + no[k].toString();
    if (no.contains("Filter")) nome += " [" + no["Filter"].toString().left(120) + "]";
    nome += QString(" %1 ms, %2 rows x %3 loops")
                .arg(proprio, 0, 'f', 1)
                .arg(no["Actual Rows"].toDouble())
                .arg(no["Actual Loops"].toDouble());
  }
}

using Enviada = TInstrucoesGravadas::TInstrucao;
TInstrucoesGravadas gravadas;  // what the screen sent, with its binds

// The last statement the screen sent for the query (its text translated, a packet's limit after it).
const Enviada &EnviadaPor(TQuery *q) {
  const QByteArray texto = oracle::Translate(q->SQL()->Text()).Sql.toUtf8().left(300);
  for (auto it = gravadas.Instrucoes.rbegin(); it != gravadas.Instrucoes.rend(); ++it)
    if (it->sql.startsWith(texto)) return *it;
  std::fprintf(stderr, "volume: %s sent nothing\n", qPrintable(q->Name()));
  std::exit(1);
}

// The statement sent again after `prefixo` (an EXPLAIN), with the screen's binds.
PGresult *Reenvia(const Enviada &e, const QByteArray &prefixo) {
  std::vector<const char *> valores;
  for (size_t i = 0; i < e.valores.size(); ++i) valores.push_back(e.nulos[i] ? nullptr : e.valores[i].constData());
  const QByteArray sql = prefixo + e.sql;
  return PQexecParams(DataModule_Library->Database1->Handle(), sql.constData(), int(valores.size()), e.tipos.data(),
                      valores.data(), e.tamanhos.data(), e.formatos.data(), 0);
}

// The worst node of the plan alone (by its estimated cost of its own), for a statement past the limit.
QString PiorNoEstimado(const Enviada &e) {
  PGresult *r = Reenvia(e, "EXPLAIN (FORMAT JSON) ");
  QJsonObject plano = QJsonDocument::fromJson(PQgetvalue(r, 0, 0)).array().at(0).toObject()["Plan"].toObject();
  PQclear(r);
  // the estimates in the places of the actual times
  std::function<QJsonObject(QJsonObject)> estimado = [&](QJsonObject no) {
    no["Actual Total Time"] = no["Total Cost"];
    no["Actual Loops"] = 1;
    no["Actual Rows"] = no["Plan Rows"];
    QJsonArray filhos;
    for (const QJsonValue &f : no["Plans"].toArray()) filhos.append(estimado(f.toObject()));
    no["Plans"] = filhos;
    return no;
  };
  double maior = -1;
  QString nome;
  PiorNo(estimado(plano), maior, nome);
  return "past the limit; by the estimates (cost, not ms): " + nome;
}

// One run of the statement under EXPLAIN ANALYZE, with the binds the screen sent.
double Explica(const Enviada &e, QString &pior) {
  PGresult *r = Reenvia(e, "EXPLAIN (ANALYZE, FORMAT JSON) ");
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    if (QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) == "57014") {  // past the time limit
      PQclear(r);
      pior = PiorNoEstimado(e);
      return kLimite;
    }
    std::fprintf(stderr, "volume: %s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  const QJsonObject plano = QJsonDocument::fromJson(PQgetvalue(r, 0, 0)).array().at(0).toObject();
  PQclear(r);
  double maior = -1;
  PiorNo(plano["Plan"].toObject(), maior, pior);
  return plano["Planning Time"].toDouble() + plano["Execution Time"].toDouble();
}

Tempo Mede(const std::vector<TQuery *> &consultas) {
  Tempo t;
  auto rodada = [&] {
    double soma = 0, pior = -1;
    for (TQuery *q : consultas) {
      QString no;
      const double ms = Explica(EnviadaPor(q), no);
      soma += ms;
      if (ms > pior) pior = ms, t.pior = no;
    }
    return soma;
  };
  // the first warms the cache; a statement of seconds counts once
  const double primeira = rodada();
  if (primeira > kLonga) t.ms.push_back(primeira);
  else
    for (int r = 0; r < kRodadas; ++r) t.ms.push_back(rodada());
  std::sort(t.ms.begin(), t.ms.end());
  return t;
}

using Medida = std::function<void(const std::vector<TQuery *> &)>;
struct Caminho {
  const char *nome;
  std::function<void(const Medida &)> percorre;
};

QString Escalar(const QString &sql) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.Open();
  return q.Fields(0)->AsString();
}

template <class Tela> void PesquisaTexto(Tela *f, int campo, const QString &texto) {
  f->ComboBox1->SetItemIndex(campo);
  if constexpr (requires { f->ComboBox1Change(f->ComboBox1); }) f->ComboBox1Change(f->ComboBox1);  // the operators of the field
  f->ComboBox2->SetItemIndex(f->ComboBox2->Items()->IndexOf("="));
  f->Word_Search->SetText(texto);
  f->B_PesquisaClick(f);
}

int Campo(TComboBox *c, const QString &legenda) { return c->Items()->IndexOf(legenda); }

const QDate Hoje = QDate::currentDate();
const QDate InicioMes(Hoje.year(), Hoje.month(), 1);

std::vector<Caminho> Caminhos() {
  return {
      {"pedidos, busca do mes",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_DigitacaoPedido>(Application);
         F_DigitacaoPedido = f;
         f->Show();
         f->ComboPeriodo->SetItemIndex(4);  // this month
         f->B_LocalizaClick(f->B_Localiza);
         mede({f->MainTable, f->Q_ItemPedido});
         delete f;
         F_DigitacaoPedido = nullptr;
       }},
      {"titulos a pagar, abertura",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Pagar>(Application);
         F_Titulo_Pagar = f;
         f->Show();
         mede({f->Q_TituloPagar});
         f->Free();
       }},
      {"titulos a pagar, por numero",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Pagar>(Application);
         F_Titulo_Pagar = f;
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Numero_Titulo"),
                       Escalar("SELECT MAX(NUMERO_TITULO) FROM KOVRA_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"));
         mede({f->Q_TituloPagar});
         f->Free();
       }},
      {"titulos a pagar, por fornecedor",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Pagar>(Application);
         F_Titulo_Pagar = f;
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Código Fornecedor"),
                       Escalar("SELECT MAX(CODIGO_FORNECEDOR) FROM KOVRA_FIN.TITULO_PAGAR"));
         mede({f->Q_TituloPagar});
         f->Free();
       }},
      {"titulos a receber, abertura",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Receber_Novo>(Application);
         f->Show();
         mede({f->Q_Titulo_Receber});
         f->Free();
       }},
      {"titulos a receber, por numero",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Receber_Novo>(Application);
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Numero Titulo"),
                       Escalar("SELECT MAX(NUMERO_TITULO) FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1"));
         mede({f->Q_Titulo_Receber});
         f->Free();
       }},
      {"titulos a receber, por cliente",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Titulo_Receber_Novo>(Application);
         f->Show();
         PesquisaTexto(f, Campo(f->ComboBox1, "Código Cliente"),
                       Escalar("SELECT MAX(CODIGO_CLIENTE) FROM KOVRA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1"));
         mede({f->Q_Titulo_Receber});
         f->Free();
       }},
      {"baixa, vencimentos do mes",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Recebimento_Titulo>(Application);
         f->Show();
         f->ComboBox1->SetItemIndex(3);  // "Período"
         f->ComboBox1Change(f->ComboBox1);
         f->DateEdit1->SetText(InicioMes.toString("dd/MM/yyyy"));
         f->DateEdit2->SetText(InicioMes.addMonths(1).addDays(-1).toString("dd/MM/yyyy"));
         f->b_executaClick(f->b_executa);
         mede({f->Q_Titulo_Aberto});
         f->Free();
       }},
      {"faturamento, abertura",
       [](const Medida &mede) {
         F_Faturamento = new TF_Faturamento(Application);
         F_Faturamento->Show();
         mede({F_Faturamento->Q_Painel, F_Faturamento->Q_Romaneio});
         delete F_Faturamento;
         F_Faturamento = nullptr;
       }},
      {"notas fiscais, abertura",
       [](const Medida &mede) {
         auto *f = new TF_NotasFiscais(Application);
         f->Show();
         f->B_Localiza->Click();
         mede({f->Query1});
         delete f;
       }},
      {"notas fiscais, um mes",
       [](const Medida &mede) {
         auto *f = new TF_NotasFiscais(Application);
         f->Show();
         f->ZoruzoDateTimeEdit1->SetDate(InicioMes);
         f->ZoruzoDateTimeEdit2->SetDate(Hoje);
         for (TCheckBox *c : {f->CkbEmEmissao, f->CkbEmitidas, f->CkbCanceladas, f->CkbDenegadas}) c->SetChecked(true);
         f->B_Localiza->Click();
         mede({f->Query1});
         delete f;
       }},
      {"notas de entrada, dois meses",
       [](const Medida &mede) {
         auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
         f->Show();
         mede({f->Q_Nota_Entrada});
         f->Free();
       }},
  };
}

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  TScriptedDialogs dialogs;
  const std::vector<Caminho> caminhos = Caminhos();
  std::vector<QString> tamanhos;
  std::map<QString, std::map<QString, Tempo>> tempos;  // path, size
  bool iniciada = false;
  for (const QString tamanho : {"demo", "1y", "5y"}) {
    const QString nome = "kovra_volume_" + QString(tamanho).replace('.', '_');
    TestDatabase admin(nome);
    if (admin.Scalar("SELECT count(*) FROM pg_database WHERE datname = '" + nome + "'") != "1") continue;
    tamanhos.push_back(tamanho);
    PGconn *host = ConectaComoHostBench(admin);
    ExecOuEncerra(host, QString("SET statement_timeout = %1").arg(kLimite));
    if (!iniciada) IniciaBiblioteca(), iniciada = true;
    DataModule_Library->Database1->SetHandle(host);
    for (const Caminho &c : caminhos) {
      gravadas.Instrucoes.clear();
      gravadas.Grava(DataModule_Library->Database1);
      try {
        c.percorre([&](const std::vector<TQuery *> &consultas) {
          TInstrucoesGravadas::Para(DataModule_Library->Database1);
          tempos[c.nome][tamanho] = Mede(consultas);
        });
      } catch (...) {  // the screen's own statement past the limit
        TInstrucoesGravadas::Para(DataModule_Library->Database1);
        Tempo t;
        t.ms = {kLimite};
        t.pior = PiorNoEstimado(gravadas.Instrucoes.back());
        tempos[c.nome][tamanho] = t;
      }
      std::fprintf(stderr, "volume: %s at %s: %.1f ms\n", c.nome, qPrintable(tamanho),
                   tempos[c.nome][tamanho].Mediana());
    }
    DataModule_Library->Database1->SetHandle(nullptr);
    PQfinish(host);
  }
  if (tamanhos.empty()) {
    std::fprintf(stderr, "volume: no kovra_volume_* database (scripts/bench-volume.sh demo|1y|5y)\n");
    return 1;
  }
  // The lines scripts/bench.sh reads, then the table.
  auto figura = [](const std::string &nome, const Tempo &t, double meta) {
    std::printf("%-53s = %.2f ms real (%zu rounds, %.2f to %.2f) (goal at most %.3g ms)\n", nome.c_str(), t.Mediana(),
                t.ms.size(), t.ms.front(), t.ms.back(), meta);
  };
  std::printf("%-34s", "path (server ms)");
  for (const QString &t : tamanhos) std::printf(" %10s", qPrintable(t));
  std::printf(" %10s  verdict\n", "max/min");
  for (const Caminho &c : caminhos) {
    const auto &porTamanho = tempos[c.nome];
    std::printf("%-34s", c.nome);
    double menor = 1e30, maior = 0;
    for (const QString &t : tamanhos) {
      const double ms = porTamanho.at(t).Mediana();
      std::printf(" %10.1f", ms);
      menor = std::min(menor, ms), maior = std::max(maior, ms);
    }
    QString veredito;
    const bool temAno = porTamanho.count("1y"), temCinco = porTamanho.count("5y");
    const double ano = temAno ? porTamanho.at("1y").Mediana() : 0;
    const bool anoOk = !temAno || ano <= kMetaAnoMs;
    const bool cincoOk = !temAno || !temCinco || porTamanho.at("5y").Mediana() <= kMetaCrescimento * ano;
    veredito = !temAno ? "no 1y database" : anoOk && cincoOk ? "met" : "NOT MET";
    std::printf(" %9.1fx  %s\n", menor > 0 ? maior / menor : 0, qPrintable(veredito));
    if (!anoOk) std::printf("    worst node at 1y: %s\n", qPrintable(porTamanho.at("1y").pior));
    if (!cincoOk) std::printf("    worst node at 5y: %s\n", qPrintable(porTamanho.at("5y").pior));
  }
  for (const Caminho &c : caminhos) {
    const auto &porTamanho = tempos[c.nome];
    if (!porTamanho.count("1y")) continue;
    figura(std::string(c.nome) + " 1y", porTamanho.at("1y"), kMetaAnoMs);
    if (porTamanho.count("5y")) {
      const double r = porTamanho.at("5y").Mediana() / std::max(porTamanho.at("1y").Mediana(), 1e-9);
      std::printf("%-28s / %-24s = %.2fx real (%d rounds, medians) (goal at most %.2gx)\n",
                  (std::string(c.nome) + " 5y").c_str(), "1y", r, kRodadas, kMetaCrescimento);
    }
  }
  FinalizaBiblioteca();
  return 0;
}
