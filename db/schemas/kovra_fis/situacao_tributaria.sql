-- Tax situations (CST of ICMS: origin digit + two digits).
CREATE TABLE kovra_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  descricao                  varchar(100),
  diferimento                numeric(1) DEFAULT 0,   -- 1: the item's ICMS deferral applies
  tributacao_monofasica      numeric(1) DEFAULT 0,   -- 1: single-phase fuel taxation
  -- 1: the seller collects the ICMS of the buyer's resale (010, 030, 070).
  substituicao_tributaria    numeric(1) DEFAULT 0,
  -- The item form of a stand-alone note: what a tax situation lets the clerk change, the
  -- PIS/COFINS of the fiscal classification (method B), and the ICMS relief with its benefit.
  -- 1 taxed
  codigo_tipo_tributacao     numeric(2) DEFAULT 0,
  codigo_tipo_reducao        numeric(2) DEFAULT 0,   -- other than 0: base reduction allowed
  -- What the goods-and-services stand-alone forms read: the base reduction of an ICMS tax
  -- situation, which the public-body sale's ICMS discount and the reduced bases take off.
  reducao_base_icms          numeric(7,4) DEFAULT 0
);
