CREATE TABLE kovra_fin.contrato (
  id_contrato       numeric(10) PRIMARY KEY,
  codigo_empresa    numeric(6),
  descricao         varchar(250),
  id_tipo_contrato  numeric(5),
  codigo_fornecedor numeric(10),
  data_emissao      oracle.date,   -- What the header's lookups list of contracts and enrolments.
  data_vencimento   oracle.date,
  valor             numeric(15,2)
);
