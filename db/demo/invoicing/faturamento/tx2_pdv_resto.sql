-- The natures of operation the demo coupons' items name, and the card terminal's operations
-- behind the demo's card receipts (a sale for each, and the cancel of the one cancelled).
INSERT INTO kovra_pdv.natureza_operacao (codigo_natureza_operacao, descricao) VALUES
  ('5102', 'VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS'),
  ('5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO')
ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)
SELECT 31700 + row_number() OVER (ORDER BY r.id_cupom_recebimento), r.id_cupom_recebimento, 'CRT'
  FROM kovra_pdv.cupom_recebimento r
 WHERE r.origem = 'T' AND r.operacao_cartao = 'CRT' AND r.id_cupom_recebimento < 31700
ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)
SELECT 31750 + row_number() OVER (ORDER BY r.id_cupom_recebimento), r.id_cupom_recebimento, 'CNC'
  FROM kovra_pdv.cupom_recebimento r
 WHERE r.origem = 'T' AND r.cancelado = 'CNC' AND r.id_cupom_recebimento < 31700
ON CONFLICT DO NOTHING;
