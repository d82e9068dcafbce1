-- What the clerks' role kovra_user may do beyond the blanket grants of load.sh: only what
-- the modules need, so that one clerk's login can neither read nor change another
-- session's state, the audit trail, the configuration or another user's preferences.
-- Loaded last, once every table exists.

-- Session-private rows (the tables that stand for Oracle's temporary tables, and the
-- connection parameters the host publishes for DBSync): each session reads, changes
-- and deletes its own rows only, and writes rows of its own only. The views of the
-- ERP's names filter the same way; as security barriers, no function of the clerk's
-- sees the rows they filter out.
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT c.oid::regclass AS tabela FROM pg_class c
             JOIN pg_namespace n ON n.oid = c.relnamespace
             JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'sessao'
             JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum
            WHERE n.nspname LIKE 'kovra%' AND c.relkind = 'r'
              AND pg_get_expr(d.adbin, d.adrelid) LIKE '%sessao_atual()%' LOOP
    EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t.tabela);
    EXECUTE format('CREATE POLICY da_sessao ON %s USING (sessao = kovra.sessao_atual()) '
                   'WITH CHECK (sessao = kovra.sessao_atual())', t.tabela);
  END LOOP;
  FOR t IN SELECT c.oid::regclass AS visao FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE n.nspname LIKE 'kovra%' AND c.relkind = 'v'
              AND pg_get_viewdef(c.oid) LIKE '%sessao_atual()%' LOOP
    EXECUTE format('ALTER VIEW %s SET (security_barrier = true)', t.visao);
  END LOOP;
END $$;

-- The audit log takes new rows, in the clerk's own name, and nothing else.
REVOKE ALL ON kovra.log_kovra FROM kovra_user;
GRANT INSERT ON kovra.log_kovra TO kovra_user;
ALTER TABLE kovra.log_kovra ENABLE ROW LEVEL SECURITY;
CREATE POLICY no_proprio_nome ON kovra.log_kovra FOR INSERT
  WITH CHECK (usuario = upper(session_user::text));

-- Configuration, rights and error wording are the administrator's.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra.config_kovra, kovra.parameters, kovra.permissao_usuario, kovra.traducao_erro,
     kovra_nfe.parametros, kovra_fin.parametros
  FROM kovra_user;

-- Preferences: everybody's may be read, only one's own written.
ALTER TABLE kovra.preferencia_usuario ENABLE ROW LEVEL SECURITY;
CREATE POLICY le_todas ON kovra.preferencia_usuario FOR SELECT USING (true);
CREATE POLICY grava_proprias ON kovra.preferencia_usuario FOR INSERT
  WITH CHECK (username = upper(session_user::text));
CREATE POLICY altera_proprias ON kovra.preferencia_usuario FOR UPDATE
  USING (username = upper(session_user::text)) WITH CHECK (username = upper(session_user::text));
CREATE POLICY exclui_proprias ON kovra.preferencia_usuario FOR DELETE
  USING (username = upper(session_user::text));

-- The carrier operation types are the administrator's list.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_ven.tipo_operacao_transp, kovra_ven.parametro_exportacao FROM kovra_user;

-- The return-note layouts mark a printed return (its situation and number) and raise the
-- company's note sequence; the clerk changes nothing else of either.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_ven.devolucao_cliente FROM kovra_user;
GRANT UPDATE (situacao, numero_nota_entrada) ON kovra_ven.devolucao_cliente TO kovra_user;
REVOKE INSERT, DELETE, TRUNCATE ON kovra_mat.nota_saida_sequencia FROM kovra_user;

-- Purchasing's orders, quotations and cattle orders: the incoming invoices read them and
-- link to them, never change them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_mat.ordem_compra, kovra_mat.item_compra, kovra_mat.processo_compra, kovra_mat.cotacao_compra,
     kovra_mat.cotacao_compra_fornecedor, kovra_mat.condicao_pagamento_compra, kovra_pec.ordem_compra_gado
  FROM kovra_user;

-- The automatic entry-tax rules are kept by the tax department; the clerk's screens read them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_fis.parametro_imp_ent_icms, kovra_fis.parametro_imp_ent_ipi, kovra_fis.parametro_imp_ent_piscofins
  FROM kovra_user;

-- Stored secrets (db/seguranca/segredos.sql) are no column of the clerks': neither read nor
-- written, in their tables nor in a view that shows them; a module reads the one value its
-- call needs through kovra.segredo, and the CSRT only as its hash (kovra_nfe.hash_csrt).
DO $$
DECLARE
  t record;
  p text;
  colunas text;
BEGIN
  CREATE TEMP TABLE segredo_visto ON COMMIT DROP AS
    SELECT c.tabela::regclass tabela, c.coluna::name coluna FROM kovra.coluna_segredo c;
  -- a view that reads a secret column shows it under the column's name: its column is one too
  LOOP
    INSERT INTO segredo_visto
      SELECT DISTINCT v.oid::regclass, s.coluna
        FROM segredo_visto s
        JOIN pg_attribute a ON a.attrelid = s.tabela AND a.attname = s.coluna
        JOIN pg_depend d ON d.refobjid = s.tabela AND d.refobjsubid = a.attnum AND d.classid = 'pg_rewrite'::regclass
        JOIN pg_rewrite r ON r.oid = d.objid
        JOIN pg_class v ON v.oid = r.ev_class AND v.oid <> s.tabela
       WHERE NOT EXISTS (SELECT 1 FROM segredo_visto x WHERE x.tabela = v.oid::regclass AND x.coluna = s.coluna);
    EXIT WHEN NOT FOUND;
  END LOOP;
  FOR t IN SELECT s.tabela, array_agg(s.coluna) colunas FROM segredo_visto s GROUP BY s.tabela LOOP
    IF EXISTS (SELECT 1 FROM unnest(t.colunas) c WHERE NOT EXISTS (
                 SELECT 1 FROM pg_attribute a WHERE a.attrelid = t.tabela AND a.attname = c AND NOT a.attisdropped)) THEN
      RAISE EXCEPTION 'rights.sql: the view % reads a secret column under another name; leave it out of the view', t.tabela;
    END IF;
    SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO colunas
      FROM pg_attribute a WHERE a.attrelid = t.tabela AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> ALL (t.colunas);
    FOREACH p IN ARRAY ARRAY['SELECT', 'INSERT', 'UPDATE'] LOOP
      IF has_table_privilege('kovra_user', t.tabela, p) THEN
        EXECUTE format('REVOKE %s ON %s FROM kovra_user', p, t.tabela);
        EXECUTE format('GRANT %s (%s) ON %s TO kovra_user', p, colunas, t.tabela);
      END IF;
    END LOOP;
  END LOOP;
END $$;

-- The security's own routines and tables are the administrator's; a module reaches only
-- the readers above, which themselves tell who may read (kovra.confere_segredo).
REVOKE ALL ON FUNCTION kovra.chave_segredos(text), kovra.cifra_segredo(text, text), kovra.decifra_segredo(text, text),
  kovra.confere_segredo(text, numeric) FROM PUBLIC, kovra_user;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra.coluna_segredo, kovra.documento_autorizado, kovra.documento_protegido, kovra.contador_numeracao FROM kovra_user;

-- Sequences only move forward: the clerks take their next values, never set them.
DO $$
DECLARE s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'kovra%' LOOP
    EXECUTE format('REVOKE UPDATE ON ALL SEQUENCES IN SCHEMA %I FROM kovra_user', s);
  END LOOP;
END $$;

-- The master plant is reached only as the transfer reaches it (db/seguranca/vinculo.sql):
-- through its tables and oracle.link_value, never dblink itself.
DO $$
DECLARE f record;
BEGIN
  FOR f IN SELECT p.oid::regprocedure fn FROM pg_proc p
             JOIN pg_depend d ON d.classid = 'pg_proc'::regclass AND d.objid = p.oid AND d.deptype = 'e'
             JOIN pg_extension e ON e.oid = d.refobjid AND e.extname = 'dblink' LOOP
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f.fn);
  END LOOP;
END $$;

-- The outbound notes' change history is the database's: the clerks read it.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_mat.historico_alteracao_nf_saida FROM kovra_user;

-- The registers the receivable titles are checked against are the administrator's: the
-- accounts and their ledger, cost objects, branches, accounting parameters, the
-- instruction catalogue, settlement types, currencies and their quotations, holidays.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_ger.empenho, kovra_ger.grupo_empenho, kovra_ger.objeto_custo, kovra_fis.conta_contabil,
     kovra_fis.conta_contabil_objeto_custo, kovra_fis.filial, kovra_fis.parametro_contabil,
     kovra_fin.instrucao_cobranca, kovra_fin.instrucao_cobranca_usuario, kovra_fin.tipo_baixa, kovra_fin.indice,
     kovra_fin.cotacao_indice, kovra_fin.feriado, kovra_fin.carteira_cobranca, kovra_fin.factoring
  FROM kovra_user;

-- The bank register's lookups are the administrator's: movement species, bank histories and
-- the financial products a bank may offer; the dictionary of columns is read by the
-- barcode fields' checks.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_fin.especie_movimento, kovra_fin.historico_bancario, kovra_fin.produto_financeiro
  FROM kovra_user;
GRANT SELECT ON oracle.all_tab_columns TO kovra_user;
-- The employees' rights, the sales parameters, the cancellation reasons and the allocations
-- for sale are read by the order screens and kept by their own administration.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_rh.funcionario, kovra_ven.parametros, kovra_ven.motivo_cancelamento, kovra_ven.disponibilidade_venda,
     kovra_ven.disponibilidade_produto, kovra_ven.disponibilidade_regiao, kovra_ven.disponibilidade_equipe_venda
  FROM kovra_user;

-- Correction letters and NF-e events are added, never removed; of a letter only its protocol
-- and the stamp of its last e-mail change.
REVOKE UPDATE, DELETE, TRUNCATE
  ON kovra_nfe.nota_fiscal_cce, kovra_nfe.nota_fiscal_cce_recusada, kovra_nfe.nota_fiscal_eventos FROM kovra_user;
GRANT UPDATE (numero_protocolo, data_ultimo_email, usuario_ultimo_email) ON kovra_nfe.nota_fiscal_cce TO kovra_user;

-- A settlement's staged rows are the session's own, under the name the settlement screen
-- gives them; the settlement types, what they may settle and who may use them, and the
-- workstations' peripherals are the administrator's.
GRANT SELECT, INSERT, UPDATE, DELETE ON public.work_recebimento TO kovra_user;
ALTER VIEW public.work_recebimento SET (security_barrier = true);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_fin.tipo_baixa, kovra_fin.tipo_baixa_especie_cobranca, kovra_fin.tipo_baixa_usuario,
     kovra_fin.tipo_baixa_conta_corrente, kovra_pcp.parametro_balanca
  FROM kovra_user;

-- Discount agreements and who may ask for credit are the commercial manager's.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_ven.condicao_desconto, kovra_ven.permissao_analise_credito FROM kovra_user;
-- FIFO campaigns, price tables and their types are the commercial department's: order
-- entry reads them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_ven.campanha_fifo, kovra_ven.campanha_fifo_item, kovra_ven.campanha_fifo_representante,
     kovra_ven.campanha_fifo_tabela_preco, kovra_ven.tabela_preco, kovra_ven.item_preco, kovra_ven.tipo_tabela
  FROM kovra_user;

-- The cooperative's rural properties are its own register: the return notes and trade bills
-- print them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_coop.propriedade_rural FROM kovra_user;

-- The cold store's boxes, pallets, chambers and separation occurrences, and the sales
-- quotas, are production's and the commercial department's: order entry reserves boxes and
-- pallets in reservations of its own and reads the rest.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_pcp.lote_entrada, kovra_pcp.pallet, kovra_mat.camara, kovra_mat.endereco_almoxarifado,
     kovra_ven.lote_separacao_ocorrencia, kovra_ven.cota_produto
  FROM kovra_user;
-- The certificate and guide layouts mark the batches they shipped with the document.
GRANT UPDATE (tipo_documento, numero_documento) ON kovra_pcp.lote_entrada TO kovra_user;
-- Certificate compositions are the register's.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_ven.composicao_certificado FROM kovra_user;

-- Authority bands and who holds them are the commercial management's; a credit request's
-- evaluation (situation, approved value, approver) is the credit department's: order entry
-- files a request and changes its value and reason only.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_ven.faixa_liberacao_preco, kovra_ven.faixa_liberacao_preco_user FROM kovra_user;
REVOKE INSERT, UPDATE, TRUNCATE ON kovra_fin.limite_solicitacao FROM kovra_user;
GRANT INSERT (id_limite_solicitacao, codigo_cliente, data, usuario, motivo, valor_solicitado, situacao, origem)
  ON kovra_fin.limite_solicitacao TO kovra_user;
GRANT UPDATE (motivo, valor_solicitado) ON kovra_fin.limite_solicitacao TO kovra_user;

-- The payables' registers are the finance manager's: which species and companies a user
-- may use, the occurrence and contract types, the collection places and commitment terms,
-- the favoured parties' accounts and the academic enrolments; the titles read them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_fin.especie_titulo_usuario, kovra.empresa_usuario_negada, kovra_fin.ocorrencia_pagar,
     kovra_fin.tipo_contrato, kovra_fin.parametro_local_cobranca, kovra_fin.parametros_empenho,
     kovra_fin.conta_corrente_entidade, kovra_fin.ocorrencia_pagar_usuario, kovra_acad.pessoa, kovra_acad.curso, kovra_acad.serie, kovra_acad.matricula,
     kovra_ger.objeto_custo_funcionario, kovra_ger.empenho_conta, kovra_fis.historico, kovra_ger.tabela_rateio,
     kovra_ger.tabela_rateio_item, kovra_rh.parametro_pagamento_inss
  FROM kovra_user;

-- The printer port of each billing type is the administrator's register.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_ven.tipo_faturamento FROM kovra_user;
-- Trip monitoring keeps the provider's id of a driver or delivery assistant in the employee's row.
GRANT UPDATE (id_motorista_trafegus) ON kovra_rh.funcionario TO kovra_user;
-- A request to release an incoming invoice's warnings is filed by the clerk; its situation is
-- the approvers' to set, outside the module.
REVOKE UPDATE, DELETE, TRUNCATE ON kovra_mat.aprovacao_divergencia_workflow FROM kovra_user;
-- The carriers' parcel rules and the withheld taxes' title set-up are the finance manager's.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_ven.transp_parametros_regras, kovra_ven.transp_parametros_parcelas, kovra_fis.tipo_imposto_titulo
  FROM kovra_user;

-- The supplier register is purchasing's; the payables' modality screen writes only the
-- supplier's bank account and PIX key into it ("Atualizar Fornecedor").
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_mat.fornecedor FROM kovra_user;
GRANT UPDATE (codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta, tipo_conta, tipo_chave, chave_pix)
  ON kovra_mat.fornecedor TO kovra_user;

-- Trip expenses are recorded by the freight side; an incoming item's distribution only links
-- an expense to the row it became (and releases it when the row goes). The fleet's and the
-- maintenance's registers, the fuel family and the groups' commitments are read here.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra_fis.cte_viagem_despesa, kovra_fro.parametro_empresa, kovra_fro.ordem_servico, kovra_man.objeto_industria,
     kovra_man.ordem_servico, kovra_mat.grupo, kovra_mat.grupo_objeto_empenho
  FROM kovra_user;
GRANT UPDATE (id_objeto_custo_item_entrada) ON kovra_fis.cte_viagem_despesa TO kovra_user;

-- The MultiCTe screen records what the transport-management service confirmed: it adds and
-- updates the cargo rows of a load list, never removes one (a cancelled cargo stays as history).
REVOKE DELETE, TRUNCATE ON kovra_ven.romaneio_multicte FROM kovra_user;

-- Traceability: the stored documents are added and rewritten by the send, never removed; the
-- production and slaughter records behind them, the plant's units and their links are read.
REVOKE DELETE, TRUNCATE ON kovra_ven.safetrace, kovra_ven.safetrace_pedido FROM kovra_user;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON kovra.unidade, kovra_pcp.familia, kovra_pec.qualidade_carcaca, kovra_pec.carcaca_pesagem,
     kovra_pec.grupo_especie, kovra_pec.recepcao_gado, kovra_pec.item_recepcao_gado, kovra_pec.gta
  FROM kovra_user;

-- Purchase requests are purchasing's; an incoming item's distribution reads their service orders.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_mat.solicitacao_compra FROM kovra_user;

-- The purchase orders' cost allocation and the stock accounts of families and groups are
-- purchasing's and accounting's; the mapping screens read them for their cost splits.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kovra_mat.item_compra_custo, kovra_mat.grupo_conta_contabil FROM kovra_user;
