-- Stand-ins of the routines the stand-alone note screens call.

-- Caption and colour of each situation box of the note lists (stand-alone and fiscal notes,
-- incoming invoices), by the code the screens send: the procedure's own vocabulary, one for
-- every screen.
CREATE OR REPLACE FUNCTION kovra_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE situacao WHEN 'D' THEN 'Abertas' WHEN 'I' THEN 'Divergente' WHEN 'E' THEN 'Em Emissão'
                       WHEN 'A' THEN 'Emitida' WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada'
                       WHEN 'V' THEN 'Advertência' WHEN 'F' THEN 'Fechadas' WHEN 'O' THEN 'Ag. Análise'
                       WHEN 'L' THEN 'Analisadas' ELSE 'Não Emitidas' END,
         CASE situacao WHEN 'I' THEN 'clRed' WHEN 'E' THEN 'clNavy' WHEN 'A' THEN 'clGreen'
                       WHEN 'C' THEN 'clRed' WHEN 'R' THEN '8388736' WHEN 'V' THEN 'clTeal'
                       WHEN 'F' THEN 'clGray' WHEN 'O' THEN 'clMaroon' WHEN 'L' THEN 'clBlue'
                       ELSE 'clWindowText' END
$$;

-- The text of a situation letter: of the electronic document ('NF'), of the incoming note
-- ('NE') or of the note ('NS').
CREATE OR REPLACE FUNCTION kovra_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tipo = 'NF' THEN kovra_nfe.descricao_situacao(p_situacao)
              WHEN p_tipo = 'NE' THEN CASE p_situacao WHEN 'A' THEN 'Aberta' WHEN 'D' THEN 'Divergente'
                     WHEN 'V' THEN 'Advertência' WHEN 'F' THEN 'Fechada' WHEN 'C' THEN 'Cancelada'
                     WHEN 'R' THEN 'Denegada' WHEN 'O' THEN 'Ag. Análise' WHEN 'L' THEN 'Analisada'
                     ELSE p_situacao END
              ELSE CASE coalesce(p_situacao, 'P') WHEN 'P' THEN 'Aberta' WHEN 'D' THEN 'Divergente'
                     WHEN 'G' THEN 'Em Emissão' WHEN 'I' THEN 'Emitida' WHEN 'C' THEN 'Cancelada'
                     WHEN 'R' THEN 'Denegada' ELSE p_situacao END END
$$;

-- Serialises the savers of one company's notes of a species and series until the
-- transaction ends (the numbers counted from the highest stored one).
CREATE OR REPLACE FUNCTION kovra_mat.trava_numeracao_nota(p_empresa numeric, p_especie varchar, p_serie varchar)
RETURNS void LANGUAGE sql AS $$
  SELECT pg_advisory_xact_lock(hashtext('nota_saida'), hashtext(p_empresa::text || '|' || upper(coalesce(p_especie, ''))
                                                                 || '|' || coalesce(p_serie, '')))
$$;

-- PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA: the note's inconsistencies, written anew on each run.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_saida.validar_nota_avulsa"(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE n kovra_mat.nota_saida; itens numeric; soma numeric;
BEGIN
  DELETE FROM kovra_mat.nota_saida_divergencia WHERE sequencial_nota_saida = p_nota;
  SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_nota;
  IF NOT FOUND THEN RETURN; END IF;
  -- the items' goods before their discount, as the note's total of products is (an item's value is
  -- net of its discount but on a coupon's note)
  SELECT count(*), coalesce(sum(valor_total + CASE WHEN n.id_cupom IS NULL THEN coalesce(desconto_valor, 0) ELSE 0 END), 0)
    INTO itens, soma FROM kovra_mat.item_nota_servico WHERE sequencial_nota_saida = p_nota;
  IF coalesce(n.codigo_cliente, 0) = 0 THEN
    INSERT INTO kovra_mat.nota_saida_divergencia VALUES (nextval('kovra_mat.sq_nota_saida_divergencia'), p_nota,
      'Destinatário não informado.', NULL, NULL);
  END IF;
  IF itens = 0 THEN
    INSERT INTO kovra_mat.nota_saida_divergencia VALUES (nextval('kovra_mat.sq_nota_saida_divergencia'), p_nota,
      'A nota não possui itens.', '0', NULL);
  ELSIF round(soma, 2) <> round(coalesce(n.total_produtos, 0), 2) THEN
    INSERT INTO kovra_mat.nota_saida_divergencia VALUES (nextval('kovra_mat.sq_nota_saida_divergencia'), p_nota,
      'Total dos produtos difere da soma dos itens.', to_char(n.total_produtos, 'FM999999990.00'), to_char(soma, 'FM999999990.00'));
  END IF;
END $$;

-- PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO: the items' discount amounts brought up to date
-- with their percentages (the note's own discount rows stay the note's, summed by its totals).
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_nota_servico.rateio_valor_desconto"(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_mat.item_nota_servico
     SET desconto_valor = round(desconto_percentual * coalesce(valor_total, 0) / 100, 2)
   WHERE sequencial_nota_saida = p_nota AND coalesce(desconto_percentual, 0) > 0 AND coalesce(desconto_valor, 0) = 0;
END $$;
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_nota_servico.rateio_valor_frete"(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE frete numeric; total numeric; resto numeric; i record; parte numeric; ultimo numeric;
BEGIN
  SELECT coalesce(n.frete, 0) INTO frete FROM kovra_mat.nota_saida n WHERE n.sequencial_nota_saida = p_nota;
  SELECT coalesce(sum(valor_total), 0), max(sequencial_item_nota_servico) INTO total, ultimo
    FROM kovra_mat.item_nota_servico WHERE sequencial_nota_saida = p_nota;
  IF coalesce(frete, 0) <= 0 OR total = 0 THEN RETURN; END IF;
  resto := frete;
  FOR i IN SELECT sequencial_item_nota_servico id, valor_total FROM kovra_mat.item_nota_servico
            WHERE sequencial_nota_saida = p_nota ORDER BY sequencial_item_nota_servico LOOP
    parte := CASE WHEN i.id = ultimo THEN resto ELSE round(frete * i.valor_total / total, 2) END;
    UPDATE kovra_mat.item_nota_servico SET valor_frete = parte WHERE sequencial_item_nota_servico = i.id;
    resto := resto - parte;
  END LOOP;
END $$;
-- A stand-alone note's product sold to a customer, taxed again by the outbound rules the run
-- and the item screen use (kovra_fis.calculo_item_saida), on what the clerk typed and set by
-- hand and on its shares of the note's freight and other expenses, so that these enter its
-- bases as the run's do. The complement, the ICMS transfer and the monophasic fuel keep what
-- the screen worked out; so does an item the rules cannot tax (its screen refused it).
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_nota_servico.tributa_item"(p_item numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE i kovra_mat.item_nota_servico; n kovra_mat.nota_saida; c record;
BEGIN
  SELECT * INTO i FROM kovra_mat.item_nota_servico WHERE sequencial_item_nota_servico = p_item;
  SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = i.sequencial_nota_saida;
  IF i.tipo = 'S' OR i.sequencial_produto IS NULL OR n.codigo_cliente IS NULL OR coalesce(n.finalidade_emissao, '1') <> '1'
     OR substr(i.codigo_situacao_tributaria, 2, 2) IN ('02', '15', '53', '61') THEN
    RETURN;
  END IF;
  SELECT * INTO c FROM kovra_fis.calculo_item_saida(i.sequencial_produto, n.codigo_cliente, n.sequencial_categoria_pedido,
      n.codigo_empresa, coalesce(i.quantidade, 0), coalesce(i.peso, 0), upper(i.codigo_unidade_medida) = 'KG',
      coalesce(i.valor_unitario, 0), 0, coalesce(i.desconto_valor, 0), coalesce(i.valor_frete, 0), 0,
      coalesce(i.despesas_acessorias, 0), i.codigo_situacao_tributaria, coalesce(i.icms, 0), coalesce(i.reducao_base_icms, 0),
      coalesce(i.ipi, 0), CASE WHEN coalesce(i.ipi, 0) = 0 AND i.ipi_valor > 0 THEN i.ipi_valor END,
      i.situacao_tributaria_pis, coalesce(i.aliquota_percentual_pis, 0), coalesce(i.aliquota_percentual_cofins, 0),
      coalesce(i.valor_unitario_pauta, 0), CASE WHEN i.base_icms_manual = 1 THEN i.base_calculo_icms END,
      CASE WHEN i.base_pis_manual = 1 THEN i.base_calculo_pis END, CASE WHEN i.base_cofins_manual = 1 THEN i.base_calculo_cofins END,
      nullif(i.aliquota_icms_st, 0), nullif(i.reducao_base_icms_st, 0));
  IF c.recusa IS NOT NULL THEN RETURN; END IF;
  UPDATE kovra_mat.item_nota_servico
     SET base_calculo_ipi = c.valor_liquido + c.despesas, ipi_valor = c.valor_ipi, valor_ipi_nfe = c.valor_ipi,
         base_calculo_icms = c.base_icms,
         -- the deferred share of the ICMS is not charged
         valor_icms_nfe = CASE WHEN coalesce(i.icms_diferido, 0) > 0 THEN round(c.valor_icms * (1 - i.icms_diferido / 100), 2)
                               ELSE c.valor_icms END,
         base_calculo_pis = c.base_pis, valor_pis_nfe = c.valor_pis, base_calculo_cofins = c.base_cofins,
         valor_cofins_nfe = c.valor_cofins,
         modalidade_icms_st = coalesce(c.modalidade_st::numeric, i.modalidade_icms_st),
         base_calculo_icms_st = CASE WHEN c.modalidade_st IS NOT NULL THEN c.base_st ELSE i.base_calculo_icms_st END,
         aliquota_icms_st = CASE WHEN c.modalidade_st IS NOT NULL THEN c.aliquota_st ELSE i.aliquota_icms_st END,
         reducao_base_icms_st = CASE WHEN c.modalidade_st IS NOT NULL THEN c.reducao_st ELSE i.reducao_base_icms_st END,
         valor_icms_st = CASE WHEN c.modalidade_st IS NOT NULL THEN c.valor_st ELSE i.valor_icms_st END,
         base_calculo_icms_uf_destino = CASE WHEN c.base_difal IS NOT NULL THEN c.base_difal ELSE i.base_calculo_icms_uf_destino END,
         valor_icms_inter_uf_destino = CASE WHEN c.base_difal IS NOT NULL THEN c.valor_difal ELSE i.valor_icms_inter_uf_destino END,
         valor_combate_pobreza = CASE WHEN c.base_difal IS NOT NULL THEN c.valor_fcp ELSE i.valor_combate_pobreza END
   WHERE sequencial_item_nota_servico = p_item;
END $$;
CREATE OR REPLACE FUNCTION kovra_fis."pkg_tributacao_saida.gera_tributacao_nota_avulsa"(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND origem = 'A';
  INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao,
      codigo_tipo_imposto, imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, origem, observacao)
  SELECT nextval('kovra_fis.sq_tributacao_saida'), p_nota, g.cfop, g.tipo,
         CASE g.tipo WHEN 11 THEN 'ISS' WHEN 6 THEN 'PIS' WHEN 7 THEN 'COFINS' WHEN 1 THEN 'ICMS' ELSE 'IPI' END, 1, g.base,
         g.aliquota, coalesce(g.valor, round(g.base * g.aliquota / 100, 2)), 'A', NULL
    FROM (SELECT i.codigo_natureza_operacao cfop, 1 tipo, sum(i.base_calculo_icms) base, i.aliquota_icms_nfe aliquota,
                 sum(i.valor_icms_nfe) valor
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_nota AND coalesce(i.aliquota_icms_nfe, 0) > 0
           GROUP BY i.codigo_natureza_operacao, i.aliquota_icms_nfe
          UNION ALL
          SELECT i.codigo_natureza_operacao, 2, sum(coalesce(i.base_calculo_ipi, i.valor_total)), i.aliquota_ipi_nfe,
                 sum(i.valor_ipi_nfe)
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_nota AND coalesce(i.valor_ipi_nfe, 0) > 0
           GROUP BY i.codigo_natureza_operacao, i.aliquota_ipi_nfe
          UNION ALL
          SELECT i.codigo_natureza_operacao cfop, 11 tipo, sum(i.valor_total) base, i.iss aliquota, NULL
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_nota AND coalesce(i.iss, 0) > 0
           GROUP BY i.codigo_natureza_operacao, i.iss
          UNION ALL
          SELECT i.codigo_natureza_operacao, 6, sum(coalesce(i.base_calculo_pis, i.valor_total)), i.aliquota_percentual_pis, NULL
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_nota AND coalesce(i.aliquota_percentual_pis, 0) > 0
           GROUP BY i.codigo_natureza_operacao, i.aliquota_percentual_pis
          UNION ALL
          SELECT i.codigo_natureza_operacao, 7, sum(coalesce(i.base_calculo_cofins, i.valor_total)), i.aliquota_percentual_cofins, NULL
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_nota AND coalesce(i.aliquota_percentual_cofins, 0) > 0
           GROUP BY i.codigo_natureza_operacao, i.aliquota_percentual_cofins) g;
END $$;

-- PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA: the note's receivable titles, one per
-- instalment of its payment condition (one at sight without days), each due that many days
-- after the note's emission, the last taking the rounding rest; related to the note; a note with
-- titles keeps them. A title is an invoiced one of the note's collection kind (else the
-- company's), whose species and revenue account it takes, as the title editor asks of every
-- title it saves.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_saida.gerar_titulo_nota_saida_avulsa"(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  n kovra_mat.nota_saida; t numeric; dias int[]; i int; valor numeric; restante numeric; cobranca numeric;
  especie numeric; conta varchar;
BEGIN
  SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_nota;
  IF NOT FOUND OR coalesce(n.valor_total, 0) <= 0
     OR EXISTS (SELECT 1 FROM kovra_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida = p_nota) THEN
    RETURN;
  END IF;
  SELECT array_agg(substring(trim(d) from '^[0-9]+')::int ORDER BY o) INTO dias
    FROM kovra_ven.condicao_pagamento c, unnest(string_to_array(c.dias::text, '/')) WITH ORDINALITY AS x(d, o)
   WHERE c.sequencial_condicao_pagamento = n.sequencial_condicao_pagamento AND trim(d) ~ '^[0-9]+';
  IF dias IS NULL THEN dias := ARRAY[0]; END IF;
  cobranca := coalesce(n.id_especie_cobranca,
                       (SELECT p.codigo_especie_cobranca FROM kovra_fin.parametros p WHERE p.codigo_empresa = n.codigo_empresa));
  SELECT e.sequencial_especie_titulo, e.codigo_empenho INTO especie, conta
    FROM kovra_fin.especie_cobranca e WHERE e.id_especie_cobranca = cobranca;
  restante := n.valor_total;
  FOR i IN 1 .. array_length(dias, 1) LOOP
    valor := CASE WHEN i = array_length(dias, 1) THEN restante ELSE trunc(n.valor_total / array_length(dias, 1), 2) END;
    restante := restante - valor;
    t := nextval('kovra_fin.sq_titulo_receber');
    INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
        data_emissao, data_vencimento, data_vencimento_original, valor, id_especie_cobranca, sequencial_nota_saida,
        codigo_indice, codigo_empresa_local, situacao, origem, manual, sequencial_especie_titulo, codigo_empenho)
    VALUES (t, n.codigo_empresa, n.nota_saida, i, n.codigo_cliente, n.data_emissao, n.data_emissao + dias[i],
            n.data_emissao + dias[i], valor, cobranca, p_nota, n.codigo_indice, n.codigo_empresa, 'A', 'F', 0,
            especie, conta);
    INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (t, p_nota);
  END LOOP;
END $$;

-- PKG_NOTA_FISCAL.GERAR_NFE(note, origin, generate): the electronic data of an outbound note.
-- A stand-alone note (origin 'A') gets its NF-e written: the document in typing ('D') with its
-- key, its items and its references, linked from the note; the other origins are counted.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_nota_fiscal.gerar_nfe"(p_sequencial_nota_fiscal numeric, p_tipo varchar, p_gera numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE n kovra_mat.nota_saida; v_id numeric; v_modelo varchar; v_entidade numeric; v_nome varchar; i record;
  v_acrescimo numeric;
BEGIN
  IF p_tipo IS DISTINCT FROM 'A' THEN
    UPDATE kovra_mat.nota_saida SET nfe_gerada = coalesce(nfe_gerada, 0) + 1 WHERE sequencial_nota_saida = p_sequencial_nota_fiscal;
    RETURN;
  END IF;
  SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_fiscal;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota % não encontrada para gerar a NF-e', p_sequencial_nota_fiscal;
  END IF;
  IF n.nota_saida IS NULL OR n.serie IS NULL THEN
    RAISE EXCEPTION 'A nota % não tem número e série para gerar a NF-e', p_sequencial_nota_fiscal;
  END IF;
  SELECT coalesce(m.codigo, CASE WHEN upper(n.especie) = 'NFE' THEN '55' END) INTO v_modelo
    FROM kovra_ven.categoria_pedido c LEFT JOIN kovra_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd
   WHERE c.sequencial_categoria_pedido = n.sequencial_categoria_pedido;
  SELECT c.id_entidade, c.razao_social INTO v_entidade, v_nome FROM kovra_fin.cliente c WHERE c.codigo_cliente = n.codigo_cliente;
  -- a note generated again replaces its document in typing
  DELETE FROM kovra_nfe.item_nota_fiscal WHERE id_nota_fiscal IN
    (SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE sequencial_nota = n.sequencial_nota_saida AND origem = 'A' AND situacao = 'D');
  DELETE FROM kovra_nfe.nota_fiscal_referencia WHERE id_nota_fiscal IN
    (SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE sequencial_nota = n.sequencial_nota_saida AND origem = 'A' AND situacao = 'D');
  UPDATE kovra_mat.nota_saida SET id_nota_fiscal = NULL WHERE sequencial_nota_saida = n.sequencial_nota_saida
     AND id_nota_fiscal IN (SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE origem = 'A' AND situacao = 'D');
  DELETE FROM kovra_nfe.nota_fiscal WHERE sequencial_nota = n.sequencial_nota_saida AND origem = 'A' AND situacao = 'D';
  -- the note's freight shared over its items and inside their bases before they are written;
  -- the note's IPI, ST and total follow what the freight added to its items'
  IF coalesce(n.frete, 0) > 0 THEN
    SELECT coalesce(sum(ipi_valor), 0) + coalesce(sum(valor_icms_st), 0) INTO v_acrescimo
      FROM kovra_mat.item_nota_servico WHERE sequencial_nota_saida = n.sequencial_nota_saida;
    PERFORM kovra_mat."pkg_item_nota_servico.rateio_valor_frete"(n.sequencial_nota_saida);
    FOR i IN SELECT sequencial_item_nota_servico FROM kovra_mat.item_nota_servico WHERE sequencial_nota_saida = n.sequencial_nota_saida LOOP
      PERFORM kovra_mat."pkg_item_nota_servico.tributa_item"(i.sequencial_item_nota_servico);
    END LOOP;
    UPDATE kovra_mat.nota_saida s
       SET valor_total = s.valor_total + x.ipi + x.st - v_acrescimo, valor_ipi = x.ipi, valor_icms_st = x.st
      FROM (SELECT coalesce(sum(ipi_valor), 0) ipi, coalesce(sum(valor_icms_st), 0) st FROM kovra_mat.item_nota_servico
             WHERE sequencial_nota_saida = n.sequencial_nota_saida) x
     WHERE s.sequencial_nota_saida = n.sequencial_nota_saida;
    SELECT * INTO n FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_fiscal;
  END IF;
  v_id := nextval('kovra_nfe.sq_nota_fiscal');
  INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
      tipo_documento, origem, sequencial_nota, sequencial_nota_saida, data_emissao, data_saida_entrada, valor_total,
      destinatario, id_entidade_dest, finalidade, modalidade_frete, quantidade_volumes, especie_volumes, peso_liquido,
      peso_bruto, informacoes_complementares, placa_veiculo, uf_placa, sequencial_transportadora, especie, marca,
      categoria, id_modelo_documento_efd, emitente, consumidor_final, usuario_criacao, data_criacao)
  SELECT v_id, n.codigo_empresa, coalesce(v_modelo, '55'), n.serie::numeric, n.nota_saida, 'D', 1, 1, 'A', n.sequencial_nota_saida,
         n.sequencial_nota_saida, n.data_emissao, n.data_saida, n.valor_total, v_nome, v_entidade, n.finalidade_emissao::numeric,
         CASE n.tipo_frete WHEN 'C' THEN 0 WHEN 'F' THEN 1 ELSE n.tipo_frete::numeric END,
         n.quantidade_volumes, n.especie_volumes, n.peso_liquido, n.peso_bruto, n.observacoes_adicionais, n.placa_veiculo,
         n.uf_placa, n.sequencial_transportadora, n.especie, n.marca, n.sequencial_categoria_pedido, c.id_modelo_documento_efd,
         0, coalesce(kovra_fis.consumidor_final_cliente(n.codigo_cliente), 0), upper(session_user::text), localtimestamp
    FROM kovra_ven.categoria_pedido c RIGHT JOIN (SELECT 1) x ON c.sequencial_categoria_pedido = n.sequencial_categoria_pedido;
  UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(v_id) WHERE id_nota_fiscal = v_id;
  FOR i IN SELECT sequencial_item_nota_servico FROM kovra_mat.item_nota_servico
            WHERE sequencial_nota_saida = n.sequencial_nota_saida ORDER BY sequencial_item_nota_servico LOOP
    PERFORM kovra_nfe."pkg_item_nota.gerar_item_nfe"(i.sequencial_item_nota_servico, 'A', p_gera);
  END LOOP;
  -- the references: a complemented note, a coupon, the documents and keys typed on the note
  INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, chave_acesso, modelo, serie, numero)
  SELECT v_id, 'NF', r.chave_acesso, r.modelo, r.serie, r.numero FROM kovra_nfe.nota_fiscal r
   WHERE r.id_nota_fiscal = n.id_nota_fiscal_referencia;
  IF n.numero_cupom_fiscal IS NOT NULL THEN
    INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, modelo, numero_ecf, numero_coo, ano_mes)
    SELECT v_id, 'ECF', '2D', n.sequencial_pdv, n.numero_cupom_fiscal, to_char(n.data_emissao_cupom_fiscal, 'YYMM');
  END IF;
  INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, chave_acesso, modelo, serie, numero)
  SELECT v_id, 'DOC', coalesce(d.chave_acesso, r.chave_acesso), r.modelo, r.serie, r.numero
    FROM kovra_mat.nota_saida_documentos d LEFT JOIN kovra_nfe.nota_fiscal r ON r.id_nota_fiscal = d.id_nota_fiscal_referenciada
   WHERE d.sequencial_nota_saida = n.sequencial_nota_saida;
  -- paid by bill (15) when the note has a payment condition, else without payment (90)
  INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor)
  VALUES (v_id, CASE WHEN n.sequencial_condicao_pagamento IS NULL THEN NULL ELSE 1 END,
          CASE WHEN n.sequencial_condicao_pagamento IS NULL THEN '90' ELSE '15' END,
          CASE WHEN n.sequencial_condicao_pagamento IS NULL THEN 0 ELSE coalesce(n.valor_total, 0) END);
  UPDATE kovra_mat.nota_saida SET id_nota_fiscal = v_id WHERE sequencial_nota_saida = n.sequencial_nota_saida;
END $$;
\ir ../kovra_nfe/item_nota_avulsa.sql
CREATE OR REPLACE FUNCTION kovra_mat.nota_avulsa_gera_nfe() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  PERFORM kovra_nfe."pkg_nota_fiscal.gerar_nfe"(NEW.sequencial_nota_saida, 'A', 1);
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS nota_avulsa_gera_nfe ON kovra_mat.nota_saida;
CREATE TRIGGER nota_avulsa_gera_nfe AFTER UPDATE OF situacao ON kovra_mat.nota_saida
  FOR EACH ROW WHEN (NEW.origem = 'M' AND NEW.situacao = 'G' AND OLD.situacao IS DISTINCT FROM 'G')
  EXECUTE FUNCTION kovra_mat.nota_avulsa_gera_nfe();

-- The authority's answer on a stand-alone note's NF-e is the note's: authorised 'I',
-- cancelled 'C', denied 'R'.
CREATE OR REPLACE FUNCTION kovra_nfe.nota_avulsa_situacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_mat.nota_saida SET situacao = CASE NEW.situacao WHEN 'A' THEN 'I' WHEN 'C' THEN 'C' ELSE 'R' END
   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND origem = 'M';
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS nota_avulsa_situacao ON kovra_nfe.nota_fiscal;
CREATE TRIGGER nota_avulsa_situacao AFTER UPDATE OF situacao ON kovra_nfe.nota_fiscal
  FOR EACH ROW WHEN (NEW.origem = 'A' AND NEW.situacao IN ('A', 'C', 'G') AND OLD.situacao IS DISTINCT FROM NEW.situacao)
  EXECUTE FUNCTION kovra_nfe.nota_avulsa_situacao();

-- A stand-alone note keeps its recipient's state, as the database keeps it for every outbound
-- note whose state nobody set (a rural property's state is set by the note's save itself).
CREATE OR REPLACE FUNCTION kovra_mat.nota_saida_uf_destinatario() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.uf IS NULL AND NEW.origem = 'M' THEN
    NEW.uf := coalesce((SELECT c.uf FROM kovra_fin.cliente c WHERE c.codigo_cliente = NEW.codigo_cliente),
                       (SELECT f.uf FROM kovra_mat.fornecedor f WHERE f.codigo_fornecedor = NEW.codigo_fornecedor));
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS nota_saida_uf_destinatario ON kovra_mat.nota_saida;
CREATE TRIGGER nota_saida_uf_destinatario BEFORE INSERT OR UPDATE OF codigo_cliente, codigo_fornecedor, uf
  ON kovra_mat.nota_saida FOR EACH ROW EXECUTE FUNCTION kovra_mat.nota_saida_uf_destinatario();
