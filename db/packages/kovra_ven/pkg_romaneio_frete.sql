-- Stand-ins of the load list's freight computation: each order's share of what the carrier
-- is paid (VALOR_FRETE_PAGAR) and, for orders that charge their customer, the freight per
-- kg to charge (VALOR_FRETE); the load list's VALOR_FRETE is the sum of the shares.

-- Gross weight of an order: the sum of its items' gross weights.
CREATE OR REPLACE FUNCTION kovra_ven.frete_peso_bruto_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(ip.quantidade_peso_bruto), 0) FROM kovra_ven.item_pedido ip WHERE ip.sequencial_pedido = p_sequencial_pedido
$$;

-- The load list whose freight is computed; an unknown one is an error.
CREATE OR REPLACE FUNCTION kovra_ven.frete_romaneio(p_sequencial_romaneio numeric) RETURNS kovra_ven.romaneio
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r kovra_ven.romaneio;
BEGIN
  SELECT * INTO r FROM kovra_ven.romaneio WHERE sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado', p_sequencial_romaneio;
  END IF;
  RETURN r;
END $$;

-- The load list's freight: the sum of its orders' shares.
CREATE OR REPLACE FUNCTION kovra_ven.frete_totaliza_romaneio(p_sequencial_romaneio numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE kovra_ven.romaneio SET valor_frete = (SELECT coalesce(sum(valor_frete_pagar), 0) FROM kovra_ven.pedido
                                                WHERE sequencial_romaneio = p_sequencial_romaneio)
   WHERE sequencial_romaneio = p_sequencial_romaneio
$$;

-- PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO: the load list's freight from its carrier's
-- calculation and price table (the value per kg, per km or closed that the screen copied
-- into VALOR_FRETE_TABELA, by the value type of the sector's price item), plus the
-- unloading, toll, insurance and additional expense, apportioned by gross weight among the
-- orders that take part; the last of them takes the rounding rest.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_romaneio.calcular_frete_automatico"(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  r kovra_ven.romaneio;
  v_tipo varchar;
  v_total numeric;
  v_peso numeric;
  v_resto numeric;
  v_parte numeric;
  v_ultimo numeric;
  p record;
BEGIN
  r := kovra_ven.frete_romaneio(p_sequencial_romaneio);
  IF kovra_ven.frete_calculo_romaneio(p_sequencial_romaneio) IS NULL THEN
    RAISE EXCEPTION 'Transportadora % sem cálculo de frete para a empresa %', r.sequencial_transportadora, r.codigo_empresa;
  END IF;
  IF kovra_ven."pkg_frete_destino_faixa_km.tipo_calculo_tabela_frete"(p_sequencial_romaneio) = 1 THEN
    v_tipo := 'V';
  ELSE
    SELECT coalesce(max(pi.tipo_valor), 'P') INTO v_tipo
      FROM kovra_ven.calculo_frete c JOIN kovra_ven.preco_frete_destino_item pi ON pi.id_preco_frete_destino = c.id_preco_frete_destino
     WHERE c.id_calculo_frete = kovra_ven.frete_calculo_romaneio(p_sequencial_romaneio) AND pi.id_setor_entrega = r.id_setor_entrega;
  END IF;
  SELECT coalesce(sum(kovra_ven.frete_peso_bruto_pedido(sequencial_pedido)), 0), max(sequencial_pedido) INTO v_peso, v_ultimo
    FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio AND coalesce(rateio_frete, 1) = 1;
  v_total := CASE WHEN v_tipo IN ('P', 'K') THEN coalesce(r.valor_frete_tabela, 0) * v_peso
                  WHEN v_tipo = 'M' THEN coalesce(r.valor_frete_tabela, 0) * coalesce(kovra_ven.frete_distancia_romaneio(p_sequencial_romaneio), 0)
                  ELSE coalesce(r.valor_frete_tabela, 0) END
             + coalesce(r.valor_descarga, 0) + coalesce(r.valor_pedagio, 0) + coalesce(r.valor_seguro, 0) + coalesce(r.despesa_adicional_frete, 0);
  v_total := round(v_total, 2);
  v_resto := v_total;
  FOR p IN SELECT sequencial_pedido, coalesce(rateio_frete, 1) rateio, coalesce(cobrar_frete_venda, 0) cobrar,
                  kovra_ven.frete_peso_bruto_pedido(sequencial_pedido) peso
             FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio ORDER BY sequencial_pedido LOOP
    IF p.rateio <> 1 OR v_peso = 0 THEN
      v_parte := 0;
    ELSIF p.sequencial_pedido = v_ultimo THEN
      v_parte := v_resto;
    ELSE
      v_parte := round(v_total * p.peso / v_peso, 2);
    END IF;
    v_resto := v_resto - v_parte;
    UPDATE kovra_ven.pedido
       SET valor_frete_pagar = v_parte,
           valor_frete = CASE WHEN p.cobrar = 1 AND p.peso > 0 THEN round(v_parte / p.peso, 4) ELSE valor_frete END
     WHERE sequencial_pedido = p.sequencial_pedido;
  END LOOP;
  PERFORM kovra_ven.frete_totaliza_romaneio(p_sequencial_romaneio);
END $$;

-- PKG_ROMANEIO.CALCULAR_FRETE_MANUAL: the typed value per kg becomes each taking-part
-- order's rate; above the vehicle's capacity each order pays its own gross weight at it,
-- within the capacity the whole vehicle's freight is shared by the gross weight of the
-- orders that take part; an order's additional expense comes on top, and an order that
-- takes no part pays its expense alone.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_romaneio.calcular_frete_manual"(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  r kovra_ven.romaneio;
  v_capacidade numeric;
  v_peso numeric;
  p record;
BEGIN
  r := kovra_ven.frete_romaneio(p_sequencial_romaneio);
  SELECT coalesce(max(capacidade_carga), 0) INTO v_capacidade FROM kovra_fro.equipamento WHERE codigo_equipamento = r.codigo_veiculo;
  UPDATE kovra_ven.pedido SET valor_frete = r.valor_frete_tabela
   WHERE sequencial_romaneio = p_sequencial_romaneio AND coalesce(rateio_frete, 1) = 1;
  SELECT coalesce(sum(kovra_ven.frete_peso_bruto_pedido(sequencial_pedido)), 0) INTO v_peso
    FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio AND coalesce(rateio_frete, 1) = 1;
  FOR p IN SELECT sequencial_pedido, coalesce(valor_frete, 0) taxa, coalesce(despesa_adicional, 0) despesa,
                  kovra_ven.frete_peso_bruto_pedido(sequencial_pedido) peso, coalesce(rateio_frete, 1) rateio
             FROM kovra_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio LOOP
    UPDATE kovra_ven.pedido
       SET valor_frete_pagar = CASE WHEN p.rateio <> 1 THEN p.despesa
                                    WHEN p.peso = 0 THEN 0
                                    WHEN v_peso > v_capacidade THEN round(p.taxa * p.peso + p.despesa, 2)
                                    ELSE round(p.taxa * v_capacidade / v_peso * p.peso + p.despesa, 2) END
     WHERE sequencial_pedido = p.sequencial_pedido;
  END LOOP;
  PERFORM kovra_ven.frete_totaliza_romaneio(p_sequencial_romaneio);
END $$;
