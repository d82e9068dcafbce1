-- Fixed assets bought on incoming invoices (notes entered three months ago, out of the list's
-- default period): three asset-control categories (new assets "A", assets transferred in with
-- their CIAP "T", an item tied to an asset already registered "R"), the asset categories,
-- makes and models, and a register holding codes 121001 to 121003 (the last one written off).
INSERT INTO kovra_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao, vida_util) VALUES
  (121001, 'MÁQUINAS E EQUIPAMENTOS INDUSTRIAIS', 1, 10, 10),
  (121002, 'VEÍCULOS', 1, 20, 5),
  (121003, 'FERRAMENTAS (TAXA A INFORMAR)', 1, 0, NULL),
  (121004, 'TERRENOS', 0, 0, NULL);
INSERT INTO kovra_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES
  (121001, 121001, 'JARVIS'), (121002, 121002, 'TOLEDO');
INSERT INTO kovra_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao) VALUES
  (121001, 121001, 1, 'SERRA DE PEITO JARVIS EBS-1'),
  (121002, 121002, 1, 'BALANÇA AÉREA TOLEDO 2180');
-- (both of the boning's cost object: the slaughter's locations and those of no cost object
-- stay as the outgoing notes' asset transfers list them)
INSERT INTO kovra_fis.local (id_local, descricao, codigo_objeto_custo) VALUES
  (121001, 'SALA DE DESOSSA - LINHA 2', 36002), (121002, 'DEPÓSITO DA DESOSSA', 36002);
INSERT INTO kovra_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, id_marca_bem, id_modelo_bem,
    numero_serie, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada,
    codigo_objeto_custo, id_local, responsavel, data_baixa) VALUES
  (121001, '121001', 1, 'BALANÇA AÉREA TOLEDO 2180 - TRILHAGEM', 121001, 121002, 121002, 'TL2180-0091', 18000, 18000, 10,
   10, 3600, 36002, 121001, 'ANA PAULA FERREIRA', NULL),
  (121002, '121002', 1, 'SERRA DE PEITO JARVIS EBS-1', 121001, 121001, 121001, 'EBS1-7731', 42000, 42000, 10, 10, 0,
   36002, NULL, NULL, NULL),
  (121003, '121003', 1, 'ESTERILIZADOR DE FACAS (BAIXADO)', 121001, NULL, NULL, NULL, 1500, 1500, 10, 10, 1500, NULL,
   NULL, NULL, current_date - 200);

DO $$
DECLARE colunas text; c record;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ') INTO colunas FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  FOR c IN SELECT * FROM (VALUES (121003, 'COMPRA PARA O ATIVO IMOBILIZADO', 'A'),
                                 (121004, 'TRANSFERÊNCIA DE ATIVO IMOBILIZADO', 'T'),
                                 (121005, 'MANUTENÇÃO DE ATIVO IMOBILIZADO', 'R')) v (categoria, descricao, operacao) LOOP
    CREATE TEMP TABLE categoria_bens AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 102001;
    UPDATE categoria_bens SET categoria = c.categoria, descricao = c.descricao, controle_patrimonial = 1,
        operacao_controle_patrimonial = c.operacao;
    EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_bens', colunas, colunas);
    DROP TABLE categoria_bens;
  END LOOP;
END $$;

-- Six boning saws bought new (unit price 3,000.00, 1,000.00 of ICMS credit each, taken in 48
-- months), two scales transferred in from another plant with 30 instalments still to take,
-- and a repair of the registered breast saw.
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material, situacao,
    codigo_almoxarifado) VALUES
  (121002, 'UN', 'SERRA DE CARCAÇA ELÉTRICA JARVIS', 'P', 'D', 91001),
  (121003, 'UN', 'BALANÇA AÉREA TOLEDO 2180', 'P', 'D', 91001);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (121002, 91001, 1), (121003, 91001, 1);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121005, 1, 12105, '1', 'NF', 100001, 121003, current_date - 91, current_date - 90, 18000.00, 18000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (121006, 1, 12106, '1', 'NF', 100001, 121004, current_date - 91, current_date - 90, 36000.00, 36000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (121007, 1, 12107, '1', 'NF', 100001, 121005, current_date - 91, current_date - 90, 2500.00, 2500.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
-- the scales' assets are made by the database as the item is stored, numbered in this range
SELECT setval('kovra_fis.sq_bem', 121100);
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao,
    tpvia_transporte_intermediario, import_tipo_intermediador, descricao_bem, id_categoria_bem, calcular_depreciacao,
    codigo_marca_bem, id_marca_bem, codigo_modelo_bem, id_modelo_bem, taxa_depreciacao_bem, vida_util_bem,
    valor_base_depreciacao_bem, valor_depreciacao_acumulada, gerar_ciap_bem, valor_base_ciap_bem,
    numero_parcela_ciap_bem, valor_original_ciap_bem, codigo_bem, id_bem) VALUES
  (121005, 121005, 121002, 91001, 6, 6, 6, 'UN', 'UN', 3000, 3000, 18000, 18000, 1102, '040', '03', '70', '70', 'C', 1, 1,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL),
  (121006, 121006, 121003, 91001, 2, 2, 2, 'UN', 'UN', 18000, 18000, 36000, 36000, 1102, '040', '03', '70', '70', 'C', 1, 1,
   'BALANÇA AÉREA TOLEDO 2180', 121001, 1, 121002, 121002, 1, 121002, 10, 10, 17400, 5400, 1, 600, 30, 1440, NULL, NULL),
  (121007, 121007, 121002, 91001, 1, 1, 1, 'UN', 'UN', 2500, 2500, 2500, 2500, 1102, '040', '03', '70', '70', 'C', 1, 1,
   'SERRA DE PEITO JARVIS EBS-1', 121001, 1, 121001, 121001, 1, 121001, 10, 10, 42000, 0, 0, 0, 0, 0, '121002', 121002);
