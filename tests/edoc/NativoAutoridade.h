/*
 * Gives each test a temporary program directory with its own nfeConfig.ini, named to the process
 * by two environment variables, and stores the test certificate in company 1's parameters. Base
 * must supply a db that is usable once its SetUp has run.
 */
#pragma once
// Company 1 (GO) on the component back end, its NF-e component at the tax-authority stand-in
// with the certificates made for the tests; over the module fixture, or over a screen's.
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "ModuleFixture.h"

#include <QFile>
#include <QTemporaryDir>

template <class Base>
class NativoAutoridadeSobre : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
    QFile f(programa.filePath("nfeConfig.ini"));
    // A failed assertion leaves only this SetUp; a derived SetUp that called it carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Placeholders are filled by number, not by place in the text: %5 takes certs.caPem, and %4
    // gives both server addresses, BaseURL plus /ws and plus /svc-rs.
    f.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "AutoridadesEmitentes=%5\nTimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\n"
                    "Homologacao.Normal=%4/ws\nHomologacao.SVCRS=%4/svc-rs\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL(), certs.caPem)
                .toUtf8());
    f.close();
    // Base is a template parameter, so its db is found only through this->.
    this->db.Exec(QString("UPDATE kovra_nfe.parametros SET caminho_certificado = '%1', senha_certificado = '%2'"
                          " WHERE codigo_empresa = 1").arg(certs.a1, certs.password));
  }
  void TearDown() override {
    // The variables belong to the process and would otherwise outlive the directory, which goes
    // with the fixture.
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("KOVRA_TEMP_DIR");
    Base::TearDown();
  }

  // Declared before authority, whose initialiser reads certs.caPem; members are initialised in
  // declaration order.
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  QTemporaryDir programa;
};

using NativoAutoridade = NativoAutoridadeSobre<ModuleFixture>;
