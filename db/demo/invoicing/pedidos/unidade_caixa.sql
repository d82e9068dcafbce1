-- The box the demo's products are sold by (72002, 72902), offered by Cadastros › Produtos.
INSERT INTO kovra_ven.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'CAIXA') ON CONFLICT DO NOTHING;
