-- Groups of a note and of its items that the TX2 writer adds when they have rows.
CREATE TABLE kovra_nfe.nota_fiscal_referencia (
  id_nota_fiscal     numeric(10) NOT NULL REFERENCES kovra_nfe.nota_fiscal(id_nota_fiscal) ON DELETE CASCADE,
  -- CE complement of an entry, EI indirect export, DV return,
  -- ED entry documents, SD outbound documents, ECF, CUP coupon,
  -- PR producer's note, DEI return of an indirect export
  origem             varchar(3) NOT NULL,
  chave_acesso       varchar(44),
  modelo             varchar(2),
  numero_ecf         numeric(3),
  numero_coo         numeric(6),
  uf                 varchar(2),
  ano_mes            varchar(4),
  cnpj_cpf           varchar(14),
  inscricao_estadual varchar(20),
  serie              numeric(3),
  numero             numeric(9)
);
