-- What the goods-and-services stand-alone forms read: the base reduction of an ICMS tax
-- situation, which the public-body sale's ICMS discount and the reduced bases take off.
ALTER TABLE kovra_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS reducao_base_icms numeric(7,4) DEFAULT 0;
