-- The note editor's database computations.

-- KOVRA_MAT.PKG_NOTA_ENTRADA.CALCULOICMS: an item's ICMS. Its share of the note's discounts
-- and accessory expenses goes by its goods value over the products total; the base is the
-- goods less the discount plus the expenses, freight and IPI, less the reduction; an
-- untaxed situation (type other than 1) has neither base nor value. The base and the value
-- are worked out only when asked; the ICMS of a transfer is worked on the goods alone.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.calculoicms"(
    p_descontos numeric, p_valor_mercadoria numeric, p_total_produtos numeric, p_despesas_acessorias_nota numeric,
    p_valor_frete numeric, p_valor_ipi numeric, p_tipo_tributacao_icms numeric,
    INOUT p_aliquota_icms numeric, INOUT p_reducao_icms numeric, INOUT p_base_calculo_icms numeric,
    INOUT p_valor_desconto numeric, INOUT p_despesas_acessorias_item numeric, INOUT p_valor_icms_nfe numeric,
    p_atualiza_base numeric, p_atualiza_valor_imposto numeric, p_transferencia_icms numeric)
LANGUAGE plpgsql AS $$
DECLARE parte numeric;
BEGIN
  parte := CASE WHEN coalesce(p_total_produtos, 0) = 0 THEN 0 ELSE coalesce(p_valor_mercadoria, 0) / p_total_produtos END;
  p_valor_desconto := round(coalesce(p_descontos, 0) * parte, 2);
  p_despesas_acessorias_item := round(coalesce(p_despesas_acessorias_nota, 0) * parte, 2);
  IF coalesce(p_tipo_tributacao_icms, 1) <> 1 THEN
    p_base_calculo_icms := 0;
    p_valor_icms_nfe := 0;
    RETURN;
  END IF;
  IF p_atualiza_base = 1 THEN
    p_base_calculo_icms := CASE WHEN p_transferencia_icms = 1 THEN coalesce(p_valor_mercadoria, 0)
      ELSE coalesce(p_valor_mercadoria, 0) - p_valor_desconto + p_despesas_acessorias_item + coalesce(p_valor_frete, 0)
           + coalesce(p_valor_ipi, 0) END;
    p_base_calculo_icms := round(p_base_calculo_icms * (1 - coalesce(p_reducao_icms, 0) / 100), 2);
  END IF;
  IF p_atualiza_valor_imposto = 1 THEN
    p_valor_icms_nfe := round(coalesce(p_base_calculo_icms, 0) * coalesce(p_aliquota_icms, 0) / 100, 2);
  END IF;
END $$;

-- KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_RESUMIDA: the note's tax summary written anew
-- from its items (invoiced, stand-alone and returned), one row per tax, CFOP and rate; the rows
-- a clerk typed ('M') stay.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_tributacao_saida.gera_tributacao_resumida"(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida
     AND origem IS DISTINCT FROM 'M';
  INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao,
      codigo_tipo_imposto, imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, origem)
  SELECT nextval('kovra_fis.sq_tributacao_saida'), p_sequencial_nota_saida, g.cfop, g.tipo,
         CASE g.tipo WHEN 1 THEN 'ICMS' ELSE 'IPI' END, 1, sum(g.base), g.aliquota, sum(g.valor), 'R'
    FROM (SELECT i.codigo_natureza_operacao::numeric cfop, 1 tipo, i.base_calculo_icms base, i.aliquota_icms_nfe aliquota,
                 i.valor_icms_nfe valor
            FROM kovra_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
             AND coalesce(i.valor_icms_nfe, 0) > 0
          UNION ALL
          SELECT i.codigo_natureza_operacao::numeric, 2, i.base_calculo_ipi, i.aliquota_ipi_nfe, i.valor_ipi_nfe
            FROM kovra_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
             AND coalesce(i.valor_ipi_nfe, 0) > 0
          UNION ALL
          SELECT i.codigo_natureza_operacao, 1, i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
             AND coalesce(i.valor_icms_nfe, 0) > 0
          UNION ALL
          SELECT i.codigo_natureza_operacao, 2, i.base_calculo_ipi, i.aliquota_ipi_nfe, i.valor_ipi_nfe
            FROM kovra_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
             AND coalesce(i.valor_ipi_nfe, 0) > 0
          UNION ALL
          SELECT i.codigo_natureza_operacao, 1, i.base_calculo_icms, i.aliquota_icms, i.valor_icms
            FROM kovra_mat.item_nota_devolucao i
            JOIN kovra_mat.nota_devolucao nd ON nd.id_nota_devolucao = i.id_nota_devolucao
           WHERE nd.sequencial_nota_saida = p_sequencial_nota_saida AND coalesce(i.valor_icms, 0) > 0
          UNION ALL
          SELECT i.codigo_natureza_operacao, 2, coalesce(i.valor_total, 0), i.aliquota_ipi, i.valor_ipi
            FROM kovra_mat.item_nota_devolucao i
            JOIN kovra_mat.nota_devolucao nd ON nd.id_nota_devolucao = i.id_nota_devolucao
           WHERE nd.sequencial_nota_saida = p_sequencial_nota_saida AND coalesce(i.valor_ipi, 0) > 0) g
   GROUP BY g.cfop, g.tipo, g.aliquota;
END $$;

-- KOVRA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA: the note checked again after its tax rows changed;
-- its inconsistencies are written anew. A tax row taxed with a value that does not follow its
-- base and rate, by more than a cent, is one.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_saida.validar_nota"(sequencial_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE t record;
BEGIN
  DELETE FROM kovra_mat.nota_saida_divergencia WHERE sequencial_nota_saida = sequencial_nota;
  FOR t IN SELECT * FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = sequencial_nota
              AND codigo_tipo_tributacao = 1
              AND abs(coalesce(imposto_debitado, 0) - round(coalesce(base_calculo, 0) * coalesce(aliquota, 0) / 100, 2)) > 0.01 LOOP
    INSERT INTO kovra_mat.nota_saida_divergencia VALUES (nextval('kovra_mat.sq_nota_saida_divergencia'), sequencial_nota,
      'Valor do imposto ' || t.imposto || ' difere da base pela alíquota.',
      to_char(round(coalesce(t.base_calculo, 0) * coalesce(t.aliquota, 0) / 100, 2), 'FM999999990.00'),
      to_char(t.imposto_debitado, 'FM999999990.00'));
  END LOOP;
END $$;
