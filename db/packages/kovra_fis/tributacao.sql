-- The ICMS rule of an outbound sale, one for the invoicing run, the order and the stand-alone
-- note: the row of the product's ICMS group for the order's category and the customer's state
-- (kovra_ven.item_grupo_icms.destino = kovra_mat.estado.codigo_regiao_uf, one destination per
-- state), read against the issuing company's state and the customer.
--   The row is written for a sale inside the destination state: its CST, its CFOP (5 series),
--   its rate (the destination's internal rate for the goods), its reduction, its ST margin
--   (MVA) and ST reduction, the destination's internal rates for ST and for DIFAL (each falls
--   back to the row's rate) and the destination's poverty fund.
--   A sale to another state takes the interstate rate of the Senate: 4 % for imported goods
--   (the CST's origin 1, 2, 3 or 8), 7 % from the South and Southeast but Espírito Santo to
--   the North, Northeast, Centre-West and Espírito Santo, else 12 %; its CFOP is the row's in
--   the 6 series; a margin is adjusted to the interstate rate:
--   ((1 + MVA) × (1 − inter) / (1 − internal) − 1), in percent with two decimals.
--   A final consumer (the customer's flag, or no state registration) is never charged ST: the
--   CST loses its ST (10 → 00, 30 → 40, 70 → 20, 201/202/203 → 101/102/103) unless the row
--   names one for final consumers, the IPI enters the ICMS base, and a consumer of another
--   state without registration takes CFOP 6107 (own production) or 6108 (goods of third
--   parties) and the DIFAL at the destination's internal rate and poverty fund.
--   What the rule cannot tax is refused, naming what is missing and the register where the
--   clerk makes it (recusa; null when the sale can be taxed).

-- The Senate's interstate rate from one state to another for goods of the CST's origin digit.
CREATE OR REPLACE FUNCTION kovra_fis.aliquota_interestadual(p_uf_origem varchar, p_uf_destino varchar, p_origem varchar)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_origem IN ('1', '2', '3', '8') THEN 4
              WHEN p_uf_origem IN ('PR', 'RS', 'SC', 'MG', 'RJ', 'SP')
               AND p_uf_destino NOT IN ('PR', 'RS', 'SC', 'MG', 'RJ', 'SP') THEN 7
              ELSE 12 END::numeric
$$;

-- The CFOP of the operation from the row's CFOP, by the destination (idDest: 1 inside the
-- state, 2 another state, 3 abroad): the 5, 6 or 7 series; for a consumer of another state
-- without registration 6107 (own production) or 6108 (third parties'); a final consumer or a
-- sale abroad bears no ST, so a CFOP of ST sales (x401, x403, x405) becomes the plain sale's.
CREATE OR REPLACE FUNCTION kovra_fis.cfop_operacao(p_cfop varchar, p_id_dest numeric, p_nao_contribuinte boolean,
    p_consumidor_final boolean)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_id_dest = 2 AND p_nao_contribuinte AND o IN ('101', '401') THEN '6107'
              WHEN p_id_dest = 2 AND p_nao_contribuinte AND o IN ('102', '403', '405') THEN '6108'
              WHEN (p_consumidor_final OR p_id_dest = 3) AND o = '401' THEN serie || '101'
              WHEN (p_consumidor_final OR p_id_dest = 3) AND o IN ('403', '405') THEN serie || '102'
              -- a sale of goods whose ST was retained before is 5405 inside the state, 6404 outside
              WHEN c ~ '^[56]' AND o IN ('404', '405') THEN CASE serie WHEN '5' THEN '5405' WHEN '6' THEN '6404' ELSE serie || o END
              WHEN c ~ '^[567]' THEN serie || o
              ELSE c END
    FROM (SELECT trim(p_cfop) c, substr(trim(p_cfop), 2) o,
                 CASE p_id_dest WHEN 1 THEN '5' WHEN 2 THEN '6' ELSE '7' END serie) x
$$;

-- The CST of a sale to a final consumer, who bears no ST.
CREATE OR REPLACE FUNCTION kovra_fis.cst_sem_st(p_cst varchar) RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_cst IN ('201', '202', '203') THEN '10' || substr(p_cst, 3, 1)
              WHEN substr(p_cst, 2, 2) = '10' THEN substr(p_cst, 1, 1) || '00'
              WHEN substr(p_cst, 2, 2) = '30' THEN substr(p_cst, 1, 1) || '40'
              WHEN substr(p_cst, 2, 2) = '70' THEN substr(p_cst, 1, 1) || '20'
              ELSE p_cst END
$$;

-- The recipient's indicator (indIEDest) of a customer: 1 with a state registration, 9 without
-- one, abroad or marked as no ICMS contributor.
CREATE OR REPLACE FUNCTION kovra_fis.indicador_ie_cliente(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN c.uf = 'EX' OR 1 IN (en.naocontribuinte_icms, en.nao_contribuinte_icms) THEN 9
              WHEN nullif(kovra.so_numero(c.inscricao_estadual), '') IS NOT NULL THEN 1
              ELSE 9 END::numeric
    FROM kovra_fin.cliente c LEFT JOIN kovra_ven.entidade en ON en.id_entidade = c.id_entidade
   WHERE c.codigo_cliente = p_codigo_cliente
$$;

-- A customer buys as a final consumer (indFinal 1) when he says so, or, in Brazil, when he is
-- no ICMS contributor (indIEDest 9); the same on the run's notes and the stand-alone ones.
CREATE OR REPLACE FUNCTION kovra_fis.consumidor_final_cliente(p_codigo_cliente numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(c.consumidor_final, 0) = 1
                OR (kovra_fis.indicador_ie_cliente(c.codigo_cliente) = 9 AND coalesce(c.uf, '') <> 'EX') THEN 1 ELSE 0 END::numeric
    FROM kovra_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente
$$;

CREATE OR REPLACE FUNCTION kovra_fis.regra_icms_saida(p_sequencial_produto numeric, p_codigo_cliente numeric,
    p_categoria numeric, p_codigo_empresa numeric,
    OUT id_item_grupo_icms numeric, OUT cst varchar, OUT cfop varchar, OUT aliquota numeric, OUT reducao numeric,
    OUT interestadual boolean, OUT consumidor_final boolean, OUT nao_contribuinte boolean, OUT ind_ie_dest numeric,
    OUT id_dest numeric, OUT calcula_st boolean, OUT mva numeric, OUT reducao_st numeric, OUT aliquota_st numeric,
    OUT difal boolean, OUT aliquota_interna_destino numeric, OUT fundo_pobreza numeric, OUT agrega_ipi boolean,
    OUT uf_origem varchar, OUT uf_destino varchar, OUT recusa varchar)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  pr record; cl record; g record; v_destino varchar; v_interna numeric; v_cst_st boolean;
BEGIN
  SELECT p.codigo_produto, p.descricao, p.id_grupo_icms, gi.codigo_grupo_icms INTO pr
    FROM kovra_ven.produto p LEFT JOIN kovra_ven.grupo_icms gi ON gi.id_grupo_icms = p.id_grupo_icms
   WHERE p.sequencial_produto = p_sequencial_produto;
  SELECT e.uf INTO uf_origem FROM kovra_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa;
  SELECT c.uf, c.consumidor_final INTO cl FROM kovra_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente;
  uf_destino := cl.uf;
  IF pr.id_grupo_icms IS NULL THEN
    recusa := 'O produto ' || coalesce(pr.codigo_produto::text || ' - ' || pr.descricao, p_sequencial_produto::text)
              || ' não possui grupo de ICMS (cadastre-o em Cadastros › Produtos).';
    RETURN;
  END IF;
  -- the destination the rules name: the state itself (abroad: EX)
  SELECT coalesce(es.codigo_regiao_uf, es.uf) INTO v_destino FROM kovra_mat.estado es WHERE es.uf = cl.uf;
  -- the row of the destination and category; a row that names neither holds for every one
  SELECT ig.* INTO g FROM kovra_ven.item_grupo_icms ig
   WHERE ig.id_grupo_icms = pr.id_grupo_icms AND (ig.destino IS NULL OR ig.destino = v_destino)
     AND (ig.sequencial_categoria_pedido IS NULL OR ig.sequencial_categoria_pedido = p_categoria)
   ORDER BY ig.destino IS NULL, ig.sequencial_categoria_pedido IS NULL, ig.id_item_grupo_icms LIMIT 1;
  IF NOT FOUND THEN
    recusa := 'Não há regra de ICMS do grupo ' || coalesce(pr.codigo_grupo_icms, pr.id_grupo_icms::text) || ' para o destino '
              || coalesce(cl.uf, '(cliente sem UF)') || ' e a categoria ' || coalesce(p_categoria::text, '(sem categoria)')
              || ' (produto ' || pr.codigo_produto || '): cadastre-a em Cadastros › Regras de ICMS.';
    RETURN;
  END IF;
  id_item_grupo_icms := g.id_item_grupo_icms;
  interestadual := coalesce(cl.uf, uf_origem) <> uf_origem;
  id_dest := CASE WHEN cl.uf = 'EX' THEN 3 WHEN interestadual THEN 2 ELSE 1 END;
  ind_ie_dest := kovra_fis.indicador_ie_cliente(p_codigo_cliente);
  nao_contribuinte := ind_ie_dest = 9;
  -- a buyer abroad is no contributor here, but a final consumer only when he says so
  consumidor_final := coalesce(kovra_fis.consumidor_final_cliente(p_codigo_cliente), 0) = 1;
  cst := CASE WHEN consumidor_final THEN coalesce(g.cst_consumidor_final, kovra_fis.cst_sem_st(g.codigo_situacao_tributaria))
              ELSE g.codigo_situacao_tributaria END;
  cfop := kovra_fis.cfop_operacao(g.cfop, id_dest, nao_contribuinte AND cl.uf <> 'EX', consumidor_final);
  reducao := coalesce(CASE WHEN consumidor_final THEN g.reducao_consumidor_final END, g.aliquota_reducao, 0);
  v_interna := coalesce(nullif(CASE WHEN consumidor_final THEN g.aliquota_consumidor_final END, 0), g.aliquota_icms, 0);
  aliquota := CASE WHEN substr(cst, 2, 2) IN ('40', '41', '50', '60') OR cst IN ('102', '103', '300', '400', '500') THEN 0
                   WHEN interestadual AND cl.uf <> 'EX' THEN kovra_fis.aliquota_interestadual(uf_origem, cl.uf, substr(cst, 1, 1))
                   ELSE v_interna END;
  agrega_ipi := consumidor_final OR coalesce(g.agregar_ipi_icms, 0) = 1;
  v_cst_st := substr(cst, 2, 2) IN ('10', '30', '70') OR cst IN ('201', '202', '203');
  calcula_st := v_cst_st;
  IF calcula_st THEN
    aliquota_st := coalesce(nullif(g.icms_interno, 0), nullif(g.aliquota_icms, 0));
    -- without a margin the ST goes by the list price (pauta), when the product has one
    IF coalesce(g.margem_lucro, 0) <= 0 AND NOT EXISTS (
         SELECT 1 FROM kovra.config_kovra c JOIN kovra_ven.item_preco ip ON ip.sequencial_tabela_preco = c.tabela_pauta
          WHERE ip.sequencial_produto = p_sequencial_produto AND ip.preco > 0) THEN
      recusa := 'A regra de ICMS do grupo ' || coalesce(pr.codigo_grupo_icms, pr.id_grupo_icms::text) || ' para o destino '
                || cl.uf || ' cobra ICMS-ST (CST ' || cst || ') sem margem de valor agregado (MVA): informe-a em'
                || ' Cadastros › Regras de ICMS.';
      RETURN;
    END IF;
    IF aliquota_st IS NULL THEN
      recusa := 'A regra de ICMS do grupo ' || coalesce(pr.codigo_grupo_icms, pr.id_grupo_icms::text) || ' para o destino '
                || cl.uf || ' cobra ICMS-ST sem a alíquota interna da UF de destino: informe-a em Cadastros › Regras de ICMS.';
      RETURN;
    END IF;
    mva := CASE WHEN coalesce(g.margem_lucro, 0) <= 0 THEN NULL
                WHEN interestadual AND aliquota_st > aliquota
                THEN round(((1 + g.margem_lucro / 100) * (1 - aliquota / 100) / (1 - aliquota_st / 100) - 1) * 100, 2)
                ELSE g.margem_lucro END;
    reducao_st := coalesce(g.reducao_substituicao, 0);
  END IF;
  difal := interestadual AND nao_contribuinte AND cl.uf <> 'EX' AND aliquota > 0;
  IF difal THEN
    aliquota_interna_destino := coalesce(nullif(g.aliquota_interna_dest_difal, 0), nullif(v_interna, 0));
    IF aliquota_interna_destino IS NULL OR aliquota_interna_destino >= 100 THEN
      recusa := 'A regra de ICMS do grupo ' || coalesce(pr.codigo_grupo_icms, pr.id_grupo_icms::text) || ' para o destino '
                || cl.uf || ' não tem a alíquota interna da UF de destino para o DIFAL do consumidor final: informe-a em'
                || ' Cadastros › Regras de ICMS.';
      RETURN;
    END IF;
    fundo_pobreza := coalesce(CASE WHEN g.tipo_fundo_pobreza_difal = 'G' THEN g.aliquota_fundo_pobreza_difal END,
                              (SELECT a.percentual_fundo_pobreza FROM kovra_ven.aliquota_fundo_pobreza a
                                 JOIN kovra_ven.produto p ON p.id_classificacao_fiscal = a.id_classificacao_fiscal
                                WHERE a.uf = cl.uf AND p.sequencial_produto = p_sequencial_produto LIMIT 1),
                              g.aliquota_fundo_pobreza_difal, 0);
  END IF;
END $$;

-- The refusal of the order's items the rule cannot tax, one line per item; null when every
-- item can be taxed. A customer or category given stands for the order's (the order screen
-- asks before it saves a change of either).
CREATE OR REPLACE FUNCTION kovra_fis.recusa_tributacao_pedido(p_sequencial_pedido numeric, p_codigo_cliente numeric DEFAULT NULL,
    p_categoria numeric DEFAULT NULL) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT r.recusa, chr(10))
    FROM kovra_ven.pedido p
    JOIN kovra_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    CROSS JOIN LATERAL kovra_fis.regra_icms_saida(i.sequencial_produto, coalesce(p_codigo_cliente, p.codigo_cliente),
                                                  coalesce(p_categoria, p.sequencial_categoria_pedido), p.codigo_empresa) r
   WHERE p.sequencial_pedido = p_sequencial_pedido AND r.recusa IS NOT NULL
$$;

-- The taxes of one outbound item (kovra_fis.calculo_item_saida, below, for the run and the
-- stand-alone note alike), under the ICMS rule of the sale (kovra_fis.regra_icms_saida) and
-- the CST, rate and reduction the item was given.
-- One rounding rule: every amount is rounded to the cent on its own from unrounded factors,
-- halves away from zero (numeric ROUND); a note's totals are the sums of its items' amounts.
--   Value: the quantity sold (units for a unit item, else the weight when the item has no
--     unit of its own) at the unit price: vProd = ROUND(q × price, 2); the item's total is
--     ROUND(q × price × (1 − discount % / 100), 2) and the discount (vDesc) what lies between.
--   Freight and other expenses are the item's shares of the note's (rateio_item_saida):
--     inside every base, after the discount.
--   IPI: the product's rate, else its fiscal classification's; taxed (CST 50) on the goods
--     less the discount plus freight and other expenses.
--   ICMS: that same value, plus the IPI for a final consumer or when the group adds it, less
--     the reduction (base ROUND(full × (1 − red./100), 2)), at the item's rate; none for the
--     exempt, suspended, deferred and already-substituted CSTs.
--   ICMS-ST (CSTs 10, 30, 70, 201 to 203; never for a final consumer): the ICMS value with
--     the IPI raised by the (adjusted) margin, or without a margin the quantity at the list
--     price (pauta), less the ST reduction; the tax is the destination's internal rate on it
--     less the item's own ICMS.
--   DIFAL (a consumer of another state without registration): on the ICMS base, the
--     destination's internal rate less the item's ICMS, all of it to the destination; its
--     poverty fund on the same base.
--   PIS and COFINS: the classification's situation and rates (06 without), on the goods
--     less the discount.
-- The quantity an item is sold by, its goods value (vProd) and its value less the discount.
CREATE OR REPLACE FUNCTION kovra_fis.valores_item_saida(p_id_item_saida_produto numeric, OUT quantidade numeric,
    OUT valor_produto numeric, OUT valor_liquido numeric)
LANGUAGE sql STABLE AS $$
  SELECT q, round(q * u, 2), round(q * u * (1 - d / 100), 2)
    FROM (SELECT coalesce(CASE WHEN i.tipo_unidade_medida = 'U' OR i.codigo_unidade_medida IS NOT NULL THEN i.quantidade
                               ELSE coalesce(i.peso, i.quantidade) END, 0) q,
                 coalesce(i.valor_unitario, 0) u, coalesce(i.desconto, 0) d
            FROM kovra_ven.item_saida_produto i WHERE i.id_item_saida_produto = p_id_item_saida_produto) x
$$;

-- An item's shares of its note's freight and other expenses, by its value less the discount:
-- each share rounded to the cent on the running sum, so that the shares add up to the note's.
CREATE OR REPLACE FUNCTION kovra_fis.rateio_item_saida(p_id_item_saida_produto numeric, OUT frete numeric, OUT outras numeric)
LANGUAGE sql STABLE AS $$
  SELECT round(x.frete * x.acumulado / nullif(x.total, 0), 2) - round(x.frete * (x.acumulado - x.liquido) / nullif(x.total, 0), 2),
         round(x.outras * x.acumulado / nullif(x.total, 0), 2) - round(x.outras * (x.acumulado - x.liquido) / nullif(x.total, 0), 2)
    FROM (SELECT i.id_item_saida_produto, v.valor_liquido liquido, coalesce(n.frete, 0) frete,
                 coalesce(n.despesas_acessorias, 0) outras,
                 sum(v.valor_liquido) OVER (ORDER BY i.id_item_saida_produto) acumulado, sum(v.valor_liquido) OVER () total
            FROM kovra_ven.item_saida_produto i
            JOIN kovra_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
            CROSS JOIN LATERAL kovra_fis.valores_item_saida(i.id_item_saida_produto) v
           WHERE i.sequencial_nota_saida = (SELECT s.sequencial_nota_saida FROM kovra_ven.item_saida_produto s
                                             WHERE s.id_item_saida_produto = p_id_item_saida_produto)) x
   WHERE x.id_item_saida_produto = p_id_item_saida_produto
$$;

-- The amounts of one outbound item, worked out once for the run and for the stand-alone note's
-- item screen: the sale (product, customer, category, company), what was sold (quantity,
-- weight and whether it goes by weight, unit price, discount as a percentage or an amount,
-- the item's shares of freight, insurance and other expenses) and what the clerk may have set
-- by hand (a null takes the rule's or the register's): the CST, the ICMS rate and reduction,
-- the IPI rate (or, without one, a typed IPI amount), the PIS/COFINS situation and rates, the
-- list price, a typed ICMS, PIS or COFINS base, the ST rate and reduction. It reads the rules
-- and writes nothing; what the rule cannot tax comes back in recusa with no amounts.
CREATE OR REPLACE FUNCTION kovra_fis.calculo_item_saida(p_sequencial_produto numeric, p_codigo_cliente numeric,
    p_categoria numeric, p_codigo_empresa numeric, p_quantidade numeric, p_peso numeric, p_por_peso boolean,
    p_valor_unitario numeric, p_desconto numeric DEFAULT 0, p_valor_desconto numeric DEFAULT NULL,
    p_frete numeric DEFAULT 0, p_seguro numeric DEFAULT 0, p_outras numeric DEFAULT 0,
    p_cst varchar DEFAULT NULL, p_aliquota_icms numeric DEFAULT NULL, p_reducao numeric DEFAULT NULL,
    p_aliquota_ipi numeric DEFAULT NULL, p_valor_ipi numeric DEFAULT NULL, p_cst_pis_cofins varchar DEFAULT NULL,
    p_aliquota_pis numeric DEFAULT NULL, p_aliquota_cofins numeric DEFAULT NULL, p_valor_unitario_pauta numeric DEFAULT NULL,
    p_base_icms numeric DEFAULT NULL, p_base_pis numeric DEFAULT NULL, p_base_cofins numeric DEFAULT NULL,
    p_aliquota_st numeric DEFAULT NULL, p_reducao_st numeric DEFAULT NULL,
    OUT recusa varchar, OUT cst varchar, OUT cfop varchar, OUT consumidor_final boolean, OUT quantidade numeric,
    OUT valor_produto numeric, OUT valor_desconto numeric, OUT valor_liquido numeric, OUT despesas numeric,
    OUT cst_ipi varchar, OUT base_ipi numeric, OUT aliquota_ipi numeric, OUT valor_ipi numeric,
    OUT tributa_icms boolean, OUT base_cheia numeric, OUT base_icms numeric, OUT aliquota_icms numeric, OUT reducao numeric,
    OUT valor_icms numeric, OUT modalidade_st varchar, OUT mva_st numeric, OUT base_st numeric, OUT aliquota_st numeric,
    OUT reducao_st numeric, OUT valor_st numeric, OUT cst_pis_cofins varchar, OUT base_pis numeric, OUT aliquota_pis numeric,
    OUT valor_pis numeric, OUT base_cofins numeric, OUT aliquota_cofins numeric, OUT valor_cofins numeric,
    OUT base_difal numeric, OUT aliquota_interna_destino numeric, OUT aliquota_inter numeric, OUT fundo_pobreza numeric,
    OUT valor_difal numeric, OUT valor_fcp numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record; cf record; v_bruto numeric;
BEGIN
  SELECT * INTO r FROM kovra_fis.regra_icms_saida(p_sequencial_produto, p_codigo_cliente, p_categoria, p_codigo_empresa);
  IF r.recusa IS NOT NULL THEN recusa := r.recusa; RETURN; END IF;
  SELECT coalesce(nullif(p.aliquota_ipi, 0), c.aliquota_ipi, 0) aliquota_ipi, c.codigo_situacao_ipi, c.codigo_situacao_pis_cofins,
         coalesce(c.aliquota_pis, 0) aliquota_pis, coalesce(c.aliquota_cofins, 0) aliquota_cofins
    INTO cf
    FROM kovra_ven.produto p LEFT JOIN kovra_fis.classificacao_fiscal c ON c.id_classificacao_fiscal = p.id_classificacao_fiscal
   WHERE p.sequencial_produto = p_sequencial_produto;
  consumidor_final := r.consumidor_final;
  cfop := r.cfop;
  cst := coalesce(nullif(trim(p_cst), ''), r.cst);
  -- a final consumer bears no ST, whatever the item was given
  IF consumidor_final THEN cst := kovra_fis.cst_sem_st(cst); END IF;
  aliquota_icms := coalesce(p_aliquota_icms, r.aliquota, 0);
  reducao := coalesce(p_reducao, r.reducao, 0);

  quantidade := coalesce(CASE WHEN p_por_peso THEN coalesce(p_peso, p_quantidade) ELSE p_quantidade END, 0);
  v_bruto := quantidade * coalesce(p_valor_unitario, 0);
  valor_produto := round(v_bruto, 2);
  valor_liquido := CASE WHEN p_valor_desconto IS NOT NULL THEN valor_produto - round(p_valor_desconto, 2)
                        ELSE round(v_bruto * (1 - coalesce(p_desconto, 0) / 100), 2) END;
  valor_desconto := valor_produto - valor_liquido;
  despesas := coalesce(p_frete, 0) + coalesce(p_seguro, 0) + coalesce(p_outras, 0);

  aliquota_ipi := coalesce(p_aliquota_ipi, cf.aliquota_ipi);
  valor_ipi := 0;
  IF aliquota_ipi > 0 THEN
    cst_ipi := '50';
    base_ipi := valor_liquido + despesas;
    valor_ipi := round(base_ipi * aliquota_ipi / 100, 2);
  ELSE
    cst_ipi := cf.codigo_situacao_ipi;
    aliquota_ipi := NULL;
    -- an amount typed without a rate stands
    IF coalesce(p_valor_ipi, 0) > 0 THEN valor_ipi := round(p_valor_ipi, 2); base_ipi := valor_liquido + despesas; END IF;
  END IF;

  tributa_icms := substr(cst, 2, 2) NOT IN ('40', '41', '50', '51', '60') AND cst NOT IN ('102', '103', '300', '400', '500');
  base_cheia := valor_liquido + despesas + CASE WHEN r.agrega_ipi THEN valor_ipi ELSE 0 END;
  base_icms := 0;
  valor_icms := 0;
  IF tributa_icms THEN
    base_icms := coalesce(p_base_icms, round(base_cheia * (1 - reducao / 100), 2));
    valor_icms := round(base_icms * aliquota_icms / 100, 2);
  END IF;

  valor_st := 0;
  base_st := 0;
  IF NOT consumidor_final AND (substr(cst, 2, 2) IN ('10', '30', '70') OR cst IN ('201', '202', '203')) THEN
    IF coalesce(r.mva, 0) > 0 THEN
      modalidade_st := '4';
      mva_st := r.mva;
      base_st := (valor_liquido + despesas + valor_ipi) * (1 + r.mva / 100);
    ELSIF coalesce(p_valor_unitario_pauta, (SELECT min(ip.preco) FROM kovra.config_kovra c JOIN kovra_ven.item_preco ip
                                             ON ip.sequencial_tabela_preco = c.tabela_pauta
                                            WHERE ip.sequencial_produto = p_sequencial_produto AND ip.preco > 0), 0) > 0 THEN
      modalidade_st := '5';
      base_st := quantidade * coalesce(p_valor_unitario_pauta, (SELECT min(ip.preco) FROM kovra.config_kovra c
                                         JOIN kovra_ven.item_preco ip ON ip.sequencial_tabela_preco = c.tabela_pauta
                                        WHERE ip.sequencial_produto = p_sequencial_produto AND ip.preco > 0));
    END IF;
    IF modalidade_st IS NOT NULL THEN
      reducao_st := coalesce(p_reducao_st, r.reducao_st, 0);
      base_st := round(base_st * (1 - reducao_st / 100), 2);
      aliquota_st := coalesce(nullif(p_aliquota_st, 0), r.aliquota_st);
      valor_st := greatest(round(base_st * aliquota_st / 100, 2) - valor_icms, 0);
    END IF;
  END IF;

  IF r.difal AND tributa_icms AND aliquota_icms > 0 THEN
    base_difal := base_icms;
    aliquota_interna_destino := r.aliquota_interna_destino;
    aliquota_inter := aliquota_icms;
    fundo_pobreza := coalesce(r.fundo_pobreza, 0);
    valor_difal := greatest(round(base_difal * aliquota_interna_destino / 100, 2) - valor_icms, 0);
    valor_fcp := round(base_difal * fundo_pobreza / 100, 2);
  END IF;

  cst_pis_cofins := coalesce(p_cst_pis_cofins, cf.codigo_situacao_pis_cofins, '06');
  aliquota_pis := coalesce(p_aliquota_pis, cf.aliquota_pis);
  aliquota_cofins := coalesce(p_aliquota_cofins, cf.aliquota_cofins);
  valor_pis := 0;
  valor_cofins := 0;
  IF cst_pis_cofins IN ('01', '02') THEN
    base_pis := coalesce(p_base_pis, valor_liquido);
    base_cofins := coalesce(p_base_cofins, valor_liquido);
    valor_pis := round(base_pis * aliquota_pis / 100, 2);
    valor_cofins := round(base_cofins * aliquota_cofins / 100, 2);
  END IF;
END $$;

-- Stand-in of KOVRA_FIS.TRIBUTACAO for the run: the item's amounts (kovra_fis.calculo_item_saida
-- on the item's own CST, rate and reduction and its shares of the note's freight and other
-- expenses) written as one row per tax in TRIBUTACAO_SAIDA and as the item's NF-e figures.
CREATE OR REPLACE FUNCTION kovra_fis.tributacao(p_id_item_saida_produto numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  it record; c record;
BEGIN
  SELECT i.quantidade, i.peso, i.valor_unitario, coalesce(i.desconto, 0) desconto,
         NOT (i.tipo_unidade_medida = 'U' OR i.codigo_unidade_medida IS NOT NULL) por_peso,
         i.codigo_situacao_tributaria cst, i.aliquota_icms, coalesce(i.aliquota_reducao, 0) reducao,
         i.valor_unitario_pauta, coalesce(rt.frete, 0) frete, coalesce(rt.outras, 0) outras, i.sequencial_produto,
         n.codigo_cliente, n.sequencial_categoria_pedido, n.codigo_empresa
    INTO it
    FROM kovra_ven.item_saida_produto i
    JOIN kovra_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
    CROSS JOIN LATERAL kovra_fis.rateio_item_saida(i.id_item_saida_produto) rt
   WHERE i.id_item_saida_produto = p_id_item_saida_produto;
  IF NOT FOUND THEN RETURN; END IF;
  SELECT * INTO c FROM kovra_fis.calculo_item_saida(it.sequencial_produto, it.codigo_cliente, it.sequencial_categoria_pedido,
      it.codigo_empresa, it.quantidade, it.peso, it.por_peso, it.valor_unitario, it.desconto, NULL, it.frete, 0, it.outras,
      it.cst, coalesce(it.aliquota_icms, 0), it.reducao, p_valor_unitario_pauta => coalesce(it.valor_unitario_pauta, 0));
  IF c.recusa IS NOT NULL THEN RAISE EXCEPTION 'ORA-20101: %', c.recusa; END IF;

  DELETE FROM kovra_fis.tributacao_saida WHERE id_item_saida_produto = p_id_item_saida_produto;
  INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
      imposto_debitado, codigo_tipo_tributacao)
  SELECT nextval('kovra_fis.sq_tributacao_saida'), p_id_item_saida_produto, t.imposto, t.base, t.aliquota, t.valor, t.tipo
    FROM (VALUES ('ICMS', c.base_icms, it.aliquota_icms, c.valor_icms, 1, true),
                 ('ICMSST', c.base_st, c.aliquota_st, c.valor_st, 5, c.modalidade_st IS NOT NULL),
                 ('IPI', c.base_ipi, c.aliquota_ipi, c.valor_ipi, 1, c.valor_ipi > 0),
                 ('PIS', c.base_pis, c.aliquota_pis, c.valor_pis, 1, c.valor_pis > 0),
                 ('COFINS', c.base_cofins, c.aliquota_cofins, c.valor_cofins, 1, c.valor_cofins > 0))
         AS t(imposto, base, aliquota, valor, tipo, tem)
   WHERE t.tem;

  UPDATE kovra_ven.item_saida_produto
     SET codigo_situacao_tributaria = c.cst, valor_total = c.valor_liquido,
         modalidade_bc_icms = '3', base_calculo_icms = c.base_icms,
         aliquota_icms_nfe = CASE WHEN c.tributa_icms THEN it.aliquota_icms END, valor_icms_nfe = c.valor_icms,
         modalidade_bc_st = c.modalidade_st, aliquota_reducao_st = CASE WHEN c.modalidade_st IS NOT NULL THEN nullif(c.reducao_st, 0) END,
         base_calculo_st = CASE WHEN c.modalidade_st IS NOT NULL THEN c.base_st END, aliquota_icms_st = c.aliquota_st,
         valor_icms_st = CASE WHEN c.modalidade_st IS NOT NULL THEN c.valor_st END,
         situacao_ipi = c.cst_ipi, base_calculo_ipi = CASE WHEN c.valor_ipi > 0 THEN c.base_ipi END,
         aliquota_ipi_nfe = c.aliquota_ipi, valor_ipi_nfe = CASE WHEN c.valor_ipi > 0 THEN c.valor_ipi END,
         situacao_pis = c.cst_pis_cofins, base_calculo_pis = CASE WHEN c.valor_pis > 0 THEN c.base_pis END,
         percentual_pis = CASE WHEN c.cst_pis_cofins IN ('01', '02') THEN c.aliquota_pis END, valor_pis_nfe = c.valor_pis,
         situacao_cofins = c.cst_pis_cofins, base_calculo_cofins = CASE WHEN c.valor_cofins > 0 THEN c.base_cofins END,
         percentual_cofins = CASE WHEN c.cst_pis_cofins IN ('01', '02') THEN c.aliquota_cofins END, valor_cofins_nfe = c.valor_cofins,
         base_calculo_icms_uf_destino = c.base_difal, aliq_icms_interna_uf_destino = c.aliquota_interna_destino,
         aliquota_icms_inter = c.aliquota_inter,
         percentual_icms_inter_part = CASE WHEN c.base_difal IS NOT NULL THEN 100 END,
         percentual_combate_pobreza = c.fundo_pobreza,
         valor_icms_inter_uf_destino = c.valor_difal, valor_icms_inter_uf_rem = CASE WHEN c.base_difal IS NOT NULL THEN 0 END,
         valor_combate_pobreza = c.valor_fcp, forma_calculo_difal = CASE WHEN c.base_difal IS NOT NULL THEN 'U' END
   WHERE id_item_saida_produto = p_id_item_saida_produto;
END $$;
