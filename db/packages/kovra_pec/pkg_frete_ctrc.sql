-- Stand-ins of the road freight bills' database side: the numbering of a company's bills,
-- the generation of bills from invoiced notes, and the documents (receivable title,
-- freight supplier's incoming note) that go with a printed or released bill.

-- KOVRA_MAT.GERAR_NUMERO_CTE: the next CT-e number of a company in production.
CREATE OR REPLACE FUNCTION kovra_mat.gerar_numero_cte(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql VOLATILE AS $$
  SELECT coalesce(max(numero_ctrc), 0) + 1 FROM kovra_pec.frete_ctrc WHERE codigo_empresa = p_codigo_empresa
$$;

-- The next bill number of a company, taken under the lock of its numbering pool until the
-- caller's transaction ends, so that two sessions saving at once never share a number:
-- a company issuing CT-e in production numbers by GERAR_NUMERO_CTE; any other counts its
-- own bills (CONTROLA_CTRC_EMPRESA 1) or the bills of every company that shares the
-- common pool (CONTROLA_CTRC_EMPRESA 0 or empty).
CREATE OR REPLACE FUNCTION kovra_pec.proximo_numero_ctrc(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  par record;
  n numeric;
BEGIN
  SELECT coalesce(p.controla_ctrc_empresa, 0) controla, coalesce(p.utiliza_cte, 0) utiliza_cte,
         coalesce(p.identificacao_ambiente_cte, 2) ambiente
    INTO par FROM kovra_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa;
  IF NOT FOUND THEN
    par := ROW(1::numeric, 0::numeric, 2::numeric);
  END IF;
  IF par.utiliza_cte = 1 AND par.ambiente = 1 THEN
    PERFORM pg_advisory_xact_lock(hashtext('kovra_pec.frete_ctrc:E' || p_codigo_empresa));
    RETURN kovra_mat.gerar_numero_cte(p_codigo_empresa);
  ELSIF par.controla = 1 THEN
    PERFORM pg_advisory_xact_lock(hashtext('kovra_pec.frete_ctrc:E' || p_codigo_empresa));
    SELECT coalesce(max(numero_ctrc), 0) + 1 INTO n FROM kovra_pec.frete_ctrc WHERE codigo_empresa = p_codigo_empresa;
  ELSE
    PERFORM pg_advisory_xact_lock(hashtext('kovra_pec.frete_ctrc:G'));
    SELECT coalesce(max(f.numero_ctrc), 0) + 1 INTO n FROM kovra_pec.frete_ctrc f
     WHERE f.codigo_empresa IN (SELECT p.codigo_empresa FROM kovra_ven.parametros p
                                 WHERE coalesce(p.controla_ctrc_empresa, 0) = 0);
  END IF;
  RETURN n;
END $$;

-- The series of a company's new bill: the CT-e series in production, else the series of
-- the order category for freight outputs, else "U".
CREATE OR REPLACE FUNCTION kovra_pec.serie_ctrc(p_codigo_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
           (SELECT p.serie_cte FROM kovra_ven.parametros p
             WHERE p.codigo_empresa = p_codigo_empresa AND p.utiliza_cte = 1 AND p.identificacao_ambiente_cte = 1),
           (SELECT c.serie FROM kovra_ven.parametros p
              JOIN kovra_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.categoria_frete_saida
             WHERE p.codigo_empresa = p_codigo_empresa),
           'U')
$$;

-- The city (KOVRA_FIN.CIDADE) of a postal code, else of a name and state.
CREATE OR REPLACE FUNCTION kovra_pec.cidade_frete(p_cep varchar, p_nome varchar, p_uf varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
           (SELECT c.id_cidade FROM kovra_fin.cep e JOIN kovra_fin.cidade c ON c.id_cidade = e.codigo_cidade
             WHERE kovra.so_numero(e.cep) = kovra.so_numero(p_cep) LIMIT 1),
           (SELECT min(c.id_cidade) FROM kovra_fin.cidade c
             WHERE upper(c.descricao) = upper(trim(p_nome)) AND c.uf = p_uf))
$$;

-- A freight value: the weight in kg at a price per tonne, rounded to 3 and then to 2
-- decimals, each time with ties to the even digit.
CREATE OR REPLACE FUNCTION kovra_pec.arredonda_par(p_valor numeric, p_casas integer) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  s numeric := p_valor * power(10::numeric, p_casas);
  f numeric := floor(s);
BEGIN
  IF s - f > 0.5 OR (s - f = 0.5 AND mod(f, 2) <> 0) THEN
    f := f + 1;
  END IF;
  RETURN f / power(10::numeric, p_casas);
END $$;
CREATE OR REPLACE FUNCTION kovra_pec.valor_frete_peso(p_peso numeric, p_preco_tonelada numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT kovra_pec.arredonda_par(kovra_pec.arredonda_par(coalesce(p_peso, 0) / 1000 * coalesce(p_preco_tonelada, 0), 3), 2)
$$;

-- PKG_FRETE_CTRC.GERAR_FRETE: one pending bill of the load list for each note of key list 1,
-- with the note as its transported note and in its manifest list, numbered in its
-- company's pool. The weight to charge is shared among the notes by their weights. A
-- missing sender, price (manual mode) or nature, or a note without customer or cities,
-- is refused with its message and nothing is written.
CREATE OR REPLACE FUNCTION kovra_pec."pkg_frete_ctrc.gerar_frete"(
  sequencial_romaneio numeric, id_entidade_remetente numeric, id_preco_frete numeric, id_natureza_carga numeric,
  quem_paga numeric, observacao varchar, sequencial_transportadora numeric, considerar_peso numeric,
  valor_frete numeric, peso_nota numeric, tipo_frete numeric) RETURNS void
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  a_romaneio ALIAS FOR $1; a_remetente ALIAS FOR $2; a_preco ALIAS FOR $3; a_natureza ALIAS FOR $4;
  a_quem_paga ALIAS FOR $5; a_observacao ALIAS FOR $6; a_transportadora ALIAS FOR $7; a_considerar ALIAS FOR $8;
  a_valor ALIAS FOR $9; a_peso_nota ALIAS FOR $10; a_tipo ALIAS FOR $11;
  rom kovra_ven.romaneio;
  n record;
  pr kovra_pec.preco_frete;
  automatico boolean;
  remetente kovra_ven.entidade;
  destinatario numeric;
  uf_dest varchar;
  peso_total numeric;
  peso numeric;
  subtotal numeric;
  pedagio numeric;
  base numeric;
  icms numeric;
  id numeric;
  cfop numeric;
  coleta numeric;
  entrega numeric;
  feitas integer := 0;
BEGIN
  SELECT * INTO rom FROM kovra_ven.romaneio WHERE sequencial_romaneio = a_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Romaneio % não encontrado!', a_romaneio;
  END IF;
  SELECT * INTO remetente FROM kovra_ven.entidade WHERE id_entidade = a_remetente;
  IF coalesce(a_remetente, 0) = 0 OR NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Remetente do frete não informado ou inexistente!';
  END IF;
  IF coalesce(a_natureza, 0) = 0
     OR NOT EXISTS (SELECT 1 FROM kovra_pec.natureza_carga WHERE id_natureza_carga = a_natureza AND coalesce(situacao, 'A') <> 'I') THEN
    RAISE EXCEPTION 'ORA-20001: Natureza da carga não informada ou inexistente!';
  END IF;
  SELECT coalesce(p.calcula_frete_automatico, 0) <> 0 INTO automatico FROM kovra_ven.parametros p WHERE p.codigo_empresa = rom.codigo_empresa;
  automatico := coalesce(automatico, false);
  IF coalesce(a_preco, 0) <> 0 THEN
    SELECT * INTO pr FROM kovra_pec.preco_frete p WHERE p.id_preco_frete = a_preco AND p.codigo_empresa = rom.codigo_empresa;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'ORA-20001: Preço de frete % inexistente para a empresa %!', a_preco, rom.codigo_empresa;
    END IF;
  ELSIF NOT automatico THEN
    RAISE EXCEPTION 'ORA-20001: Preço do frete não informado!';
  END IF;
  SELECT coalesce(sum(kovra_pec.peso_nota_frete(c.numero)), 0) INTO peso_total FROM kovra.clausula_in c WHERE c.chave = 1;
  coleta := (SELECT kovra_pec.cidade_frete(e.cep, e.cidade, e.uf) FROM kovra_fis.empresa e WHERE e.codigo_empresa = rom.codigo_empresa);
  FOR n IN SELECT s.*, cl.id_entidade id_entidade_cliente, cl.cep cep_cliente, cl.cidade cidade_cliente, cl.uf uf_cliente
             FROM kovra.clausula_in c
             JOIN kovra_mat.nota_saida s ON s.sequencial_nota_saida = c.numero
             LEFT JOIN kovra_fin.cliente cl ON cl.codigo_cliente = s.codigo_cliente
            WHERE c.chave = 1 AND s.situacao NOT IN ('C', 'R')
            ORDER BY s.nota_saida LOOP
    destinatario := n.id_entidade_cliente;
    IF destinatario IS NULL THEN
      RAISE EXCEPTION 'ORA-20001: A nota % não possui cliente cadastrado como entidade!', n.nota_saida;
    END IF;
    uf_dest := coalesce(n.uf_cliente, (SELECT uf FROM kovra_ven.entidade WHERE id_entidade = destinatario));
    entrega := kovra_pec.cidade_frete(n.cep_cliente, n.cidade_cliente, uf_dest);
    IF coleta IS NULL OR entrega IS NULL THEN
      RAISE EXCEPTION 'ORA-20001: Cidade de coleta ou de entrega da nota % não cadastrada!', n.nota_saida;
    END IF;
    peso := CASE WHEN peso_total > 0 THEN round(coalesce(a_considerar, 0) * kovra_pec.peso_nota_frete(n.sequencial_nota_saida) / peso_total, 3)
                 ELSE 0 END;
    subtotal := kovra_pec.valor_frete_peso(peso, a_valor);
    pedagio := coalesce(pr.valor_pedagio, 0);
    base := subtotal + pedagio;
    icms := CASE WHEN coalesce(pr.aliquota_icms, 0) > 0 THEN base * pr.aliquota_icms / 100 ELSE 0 END;
    SELECT f.codigo_natureza_operacao INTO cfop FROM kovra_ven.natureza_operacao_frete f
     WHERE f.uf_remetente = remetente.uf AND f.uf_destinatario = uf_dest
     ORDER BY (f.codigo_empresa = rom.codigo_empresa) DESC, f.id_natureza_operacao_frete LIMIT 1;
    id := nextval('kovra_pec.sq_frete_ctrc');
    INSERT INTO kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao,
        liberado, situacao_cte, alterado, quempaga, tipo_preco, tipo_frete, tipo_viagem, tipo_servico, tipo_conhecimento,
        id_entidade_remetente, id_entidade_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega,
        id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, sequencial_nota_saida,
        nota_saida_transportada, nota_propria, serie_nf_transportada, emissao_nf_transportada, total_nf_transportada,
        modelo_nf_transportada, codigo_veiculo, placa, uf_placa, placa_carreta, transportadora, codigo_motorista,
        id_preco_frete, peso_frete, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros,
        valor_total, base_calculo, aliquota, valor_icms, codigo_natureza_operacao, observacao, codigo_frete,
        notas_manifesto, uf)
    VALUES (id, rom.codigo_empresa, kovra_pec.proximo_numero_ctrc(rom.codigo_empresa), kovra_pec.serie_ctrc(rom.codigo_empresa),
        trunc(sysdate()), trunc(sysdate()), 'P', 0, 'D', 0, coalesce(a_quem_paga, 0),
        CASE WHEN automatico THEN coalesce(a_tipo, 1) ELSE coalesce(pr.tipo_frete, a_tipo) END, 'G', 'I', 0, 'N',
        a_remetente, destinatario, uf_dest, coleta, entrega, a_natureza, n.quantidade_volumes, n.especie_volumes,
        coalesce(n.peso_bruto, kovra_pec.peso_nota_frete(n.sequencial_nota_saida)), n.valor_total, 1,
        n.sequencial_nota_saida, n.nota_saida, 1, n.serie, n.data_emissao, n.valor_total, '55', rom.codigo_veiculo,
        rom.placa_veiculo, rom.uf_placa, rom.placa_carreta, nullif(a_transportadora, 0), rom.codigo_motorista,
        nullif(a_preco, 0), peso, subtotal, 0, 0, pedagio, 0, base, base, coalesce(pr.aliquota_icms, 0), icms, cfop,
        upper(a_observacao), 0, n.nota_saida::varchar, uf_dest);
    INSERT INTO kovra_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria,
        serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, modelo_nf, chave_acesso_nfe)
    VALUES (nextval('kovra_pec.sq_frete_ctrc_nota'), id, n.sequencial_nota_saida, 1, n.serie, n.nota_saida, n.data_emissao,
        coalesce(n.total_produtos, n.valor_total), n.valor_total, '55',
        coalesce(n.chave_acesso_nfe, (SELECT f.chave_acesso FROM kovra_nfe.nota_fiscal f WHERE f.id_nota_fiscal = n.id_nota_fiscal)));
    feitas := feitas + 1;
  END LOOP;
  IF feitas = 0 THEN
    RAISE EXCEPTION 'ORA-20001: Nenhuma nota ativa selecionada para gerar o frete!';
  END IF;
END $$;

-- Weight of an outbound note: the sum of its items' weights.
CREATE OR REPLACE FUNCTION kovra_pec.peso_nota_frete(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(i.peso), 0) FROM kovra_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
$$;

-- A bill locked for the rest of the caller's transaction; an unknown one is an error.
CREATE OR REPLACE FUNCTION kovra_pec.frete_ctrc_travado(p_id_frete_ctrc numeric) RETURNS kovra_pec.frete_ctrc
LANGUAGE plpgsql AS $$
DECLARE
  f kovra_pec.frete_ctrc;
BEGIN
  SELECT * INTO f FROM kovra_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20001: Frete % não encontrado!', p_id_frete_ctrc;
  END IF;
  RETURN f;
END $$;

-- Removes the documents of a bill (its receivable title and incoming note) and their keys.
CREATE OR REPLACE FUNCTION kovra_pec."pkg_frete_ctrc.desfazer_nota"(id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  a_id ALIAS FOR $1;
  f kovra_pec.frete_ctrc;
BEGIN
  f := kovra_pec.frete_ctrc_travado(a_id);
  DELETE FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = f.sequencial_titulo_receber;
  DELETE FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = f.sequencial_nota_entrada;
  UPDATE kovra_pec.frete_ctrc SET sequencial_titulo_receber = NULL, sequencial_nota_entrada = NULL WHERE id_frete_ctrc = a_id;
END $$;

-- PKG_FRETE_CTRC.GERA_NOTA: the documents of a bill as the title data say: a receivable
-- title of the freight to its payer when a collection kind is given, and the freight
-- supplier's incoming note when the payable side is given (a cost object that is not 0).
-- Documents generated before are replaced, so printing and then releasing a bill never
-- doubles them.
CREATE OR REPLACE FUNCTION kovra_pec."pkg_frete_ctrc.gera_nota"(
  id_frete_ctrc numeric, objeto_custo_pagar numeric, observacao varchar, vencimento_pagar timestamp,
  objeto_custo_receber numeric, especie_cobranca_receber numeric, vencimento_receber timestamp,
  observacao_receber varchar, empenho_receber numeric, empenho_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  a_id ALIAS FOR $1; a_oc_pagar ALIAS FOR $2; a_obs_pagar ALIAS FOR $3; a_venc_pagar ALIAS FOR $4;
  a_oc_receber ALIAS FOR $5; a_especie ALIAS FOR $6; a_venc_receber ALIAS FOR $7; a_obs_receber ALIAS FOR $8;
  a_emp_receber ALIAS FOR $9; a_emp_pagar ALIAS FOR $10;
  f kovra_pec.frete_ctrc;
  pagador numeric;
  cliente numeric;
  fornecedor numeric;
  titulo numeric;
  nota numeric;
BEGIN
  f := kovra_pec.frete_ctrc_travado(a_id);
  IF f.situacao = 'C' THEN
    RAISE EXCEPTION 'ORA-20001: O frete % está cancelado!', f.numero_ctrc;
  END IF;
  PERFORM kovra_pec."pkg_frete_ctrc.desfazer_nota"(a_id);
  IF coalesce(a_especie, 0) <> 0 THEN
    pagador := CASE WHEN f.quempaga = 0 THEN f.id_entidade_remetente ELSE f.id_entidade_destinatario END;
    SELECT min(codigo_cliente) INTO cliente FROM kovra_fin.cliente WHERE id_entidade = pagador;
    titulo := nextval('kovra_fin.sq_titulo_receber');
    INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
        data_emissao, data_vencimento, data_vencimento_original, valor, id_especie_cobranca, codigo_empenho,
        codigo_objeto_custo, observacao, situacao, origem, usuario_criacao, data_criacao)
    VALUES (titulo, f.codigo_empresa, 'CTRC ' || f.numero_ctrc, 1, cliente, trunc(sysdate()), a_venc_receber, a_venc_receber,
        f.valor_total, a_especie, nullif(a_emp_receber, 0)::varchar, a_oc_receber, upper(a_obs_receber), 'A', 'F',
        current_user, sysdate());
  END IF;
  IF a_oc_pagar IS NULL OR a_oc_pagar <> 0 THEN
    SELECT p.fornecedor_titulo_frete INTO fornecedor FROM kovra_ven.parametros p WHERE p.codigo_empresa = f.codigo_empresa;
    IF fornecedor IS NULL THEN
      RAISE EXCEPTION 'ORA-20001: Fornecedor Nota/Título do frete não configurado para a empresa %!', f.codigo_empresa;
    END IF;
    nota := nextval('kovra_mat.sq_nota_entrada');
    INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
        data_emissao, data_entrada, valor_servico, especie, situacao, codigo_objeto_custo, codigo_empenho, observacoes,
        sequencial_transportadora)
    VALUES (nota, f.codigo_empresa, f.numero_ctrc, f.serie, fornecedor, trunc(sysdate()), trunc(sysdate()), f.valor_total,
        'CTRC', 'A', a_oc_pagar, nullif(a_emp_pagar, 0), upper(a_obs_pagar), f.transportadora);
  END IF;
  UPDATE kovra_pec.frete_ctrc SET sequencial_titulo_receber = titulo, sequencial_nota_entrada = nota WHERE id_frete_ctrc = a_id;
END $$;

-- PKG_FRETE_CTRC.CANCELA_FRETE: the bill cancelled ('C') and its documents with it.
CREATE OR REPLACE FUNCTION kovra_pec."pkg_frete_ctrc.cancela_frete"(id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  a_id ALIAS FOR $1;
  f kovra_pec.frete_ctrc;
BEGIN
  f := kovra_pec.frete_ctrc_travado(a_id);
  IF f.situacao_cte = 'A' THEN
    RAISE EXCEPTION 'ORA-20001: O CTRC % já possui CT-e autorizado; cancele o CT-e!', f.numero_ctrc;
  END IF;
  UPDATE kovra_fin.titulo_receber SET situacao = 'C' WHERE sequencial_titulo_receber = f.sequencial_titulo_receber;
  UPDATE kovra_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = f.sequencial_nota_entrada;
  UPDATE kovra_pec.frete_ctrc SET situacao = 'C', usuario_cancelamento = current_user WHERE id_frete_ctrc = a_id;
END $$;

-- The next cargo manifest number (of every company), taken under a lock until the caller's
-- transaction ends.
CREATE OR REPLACE FUNCTION kovra_pec.proximo_numero_manifesto() RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  PERFORM pg_advisory_xact_lock(hashtext('kovra_pec.manifesto_carga'));
  RETURN (SELECT coalesce(max(numero_manifesto), 0) + 1 FROM kovra_pec.manifesto_carga);
END $$;
