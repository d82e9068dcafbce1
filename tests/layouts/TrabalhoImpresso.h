#pragma once
// A spooled text job kept as PDF beside the screen grabs, to be looked at.
#include "KitConfig.h"

#include <RDprint.h>

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

inline void SalvaPdf(const textprint::Job &job, const QString &nome) {
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/" + nome + ".pdf";
  QDir().mkpath(QFileInfo(pdf).path());
  TRDprint p;
  const_cast<textprint::Job &>(p.Job()) = job;
  p.SalvarPdf(pdf);
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}
