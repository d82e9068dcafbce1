// Module start that fails half-way, then a good DBSync; and the host's look, which a
// later DBSync leaves alone. A program of its own: it replaces operator new to make one
// creation run out of memory.
#include "C_PesquisaGlobal.h"
#include "ModuleFixture.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Armed, the allocation of the data module fails: the first one of its size once the
// error form, created just before it, exists.
std::atomic<bool> falhaDataModule{false};
}  // namespace

void *operator new(std::size_t n) {
  if (n == sizeof(TDataModule_Library) && F_Erro && falhaDataModule.exchange(false)) throw std::bad_alloc();
  if (void *p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

TEST(ModuleStart, AFailedStartIsReportedUndoneAndRetriedByTheNextDBSync) {
  TestDatabase db;
  PGconn *host = ConectaComoHost(db);
  PQclear(PQexec(host, "insert into kovra.kovra_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));

  falhaDataModule = true;  // the last object of the start
  EXPECT_THROW(IniciaBiblioteca(), std::bad_alloc);
  EXPECT_FALSE(BibliotecaIniciada());
  EXPECT_EQ(F_Erro, nullptr) << "what was created is undone";
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);

  // the host's next DBSync
  IniciaBiblioteca();
  SincronizaBanco(host);
  ASSERT_TRUE(BibliotecaIniciada());
  EXPECT_EQ(DataModule_Library->Database1->Handle(), host);
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2);
  ASSERT_NE(F_Erro, nullptr);

  // The host sets its own look; a later DBSync keeps it.
  QPalette paleta = QApplication::palette();
  paleta.setColor(QPalette::Window, QColor(1, 2, 3));
  QApplication::setPalette(paleta);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
  const QString estilo = QApplication::style()->name();
  SincronizaBanco(host);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(1, 2, 3));
  EXPECT_EQ(QApplication::font().pointSize(), 13);
  EXPECT_EQ(QApplication::style()->name(), estilo);

  FinalizaBiblioteca();
  PQfinish(host);
}
