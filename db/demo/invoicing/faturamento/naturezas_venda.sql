-- The natures of operation of every CFOP the demo's ICMS groups give a sale, in the state and
-- (their 6 series) out of it, and of the sales to a consumer that pays no ICMS: a note takes
-- its nature's text from its CFOP (the NF-e's natOp, at most 60 characters), and a stand-alone
-- note refuses a CFOP without one. The one place the demo registers them (6102 comes with the
-- note editor's demo).
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop)
  SELECT n, 'S', d, n::text FROM (VALUES
    (5102, 'VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS'),
    (5401, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO COM ST'),
    (6401, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO COM ST - FORA DO ESTADO'),
    (5403, 'VENDA DE MERCADORIA DE TERCEIROS COM ST'),
    (6403, 'VENDA DE MERCADORIA DE TERCEIROS COM ST - FORA DO ESTADO'),
    (6107, 'VENDA DE PRODUÇÃO A NÃO CONTRIBUINTE - FORA DO ESTADO'),
    (6108, 'VENDA DE MERCADORIA A NÃO CONTRIBUINTE - FORA DO ESTADO'),
    (6109, 'VENDA DE PRODUÇÃO À ZONA FRANCA DE MANAUS'),
    (6656, 'VENDA DE COMBUSTÍVEL ADQUIRIDO DE TERCEIROS - FORA DO ESTADO'),
    (7101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO - EXPORTAÇÃO')) v(n, d)
   WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao o WHERE o.codigo_natureza_operacao = v.n OR o.cfop = v.n::text);
