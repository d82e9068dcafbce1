#!/usr/bin/env python3
"""Writes db/demo/layouts/modelos.sql: the demo document models (the commitment term of a
load list and the service contract of a subcontracted CT-e) as .docx files built here,
with their queries, parameters, document group and the rows that use them."""
import io
import os
import zipfile

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'


def run(text, bold=False, size=None):
    props = ''
    if bold or size:
        props = '<w:rPr>' + ('<w:b/>' if bold else '') + (f'<w:sz w:val="{size}"/>' if size else '') + '</w:rPr>'
    text = text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
    return f'<w:r>{props}<w:t xml:space="preserve">{text}</w:t></w:r>'


def para(*runs, center=False, after=200):
    jc = 'center' if center else 'both'
    ppr = f'<w:pPr><w:jc w:val="{jc}"/><w:spacing w:after="{after}"/></w:pPr>'
    return '<w:p>' + ppr + ''.join(runs) + '</w:p>'


def docx(paragraphs):
    body = ''.join(paragraphs)
    document = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document {W}><w:body>{body}'
                '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>'
                '<w:pgMar w:top="1418" w:right="1418" w:bottom="1418" w:left="1701" w:header="709" w:footer="709" w:gutter="0"/>'
                '</w:sectPr></w:body></w:document>')
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/word/document.xml" '
             'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
            'Target="word/document.xml"/></Relationships>')
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in (('[Content_Types].xml', types), ('_rels/.rels', rels), ('word/document.xml', document)):
            info = zipfile.ZipInfo(name, date_time=(2026, 12, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
    return out.getvalue()


termo = docx([
    para(run('TERMO DE COMPROMISSO', bold=True, size=32), center=True, after=400),
    para(run('Romaneio n.º '), run('<<SEQUENCIAL_', bold=True), run('ROMANEIO>>', bold=True),
         run(' — emitido em <<DATA_ROMANEIO>>'), center=True, after=400),
    para(run('A empresa <<EMPRESA>>, inscrita no CNPJ sob o n.º <<CNPJ_EMPRESA>>, estabelecida no estado de '
             '<<UF_EMPRESA>>, e o transportador abaixo assinado comprometem-se a transportar as mercadorias do '
             'romaneio acima, acompanhadas de <<QTD_NOTAS>> nota(s) fiscal(is) eletrônica(s), sob refrigeração '
             'contínua entre 0 °C e 7 °C, em veículo higienizado e lacrado, até a entrega ao destinatário.')),
    para(run('O transportador declara ter conferido a carga, os lacres e a temperatura do baú no carregamento, '
             'e compromete-se a registrar a temperatura durante todo o percurso, a não abrir o compartimento de '
             'carga fora dos pontos de entrega e a comunicar de imediato qualquer ocorrência à expedição.')),
    para(run('Rio Verde, <<data_romaneio>>.'), after=900),
    para(run('______________________________________'), center=True, after=0),
    para(run('<<EMPRESA>>'), center=True, after=600),
    para(run('______________________________________'), center=True, after=0),
    para(run('Transportador (nome, CPF e placa do veículo)'), center=True),
])

contrato = docx([
    para(run('CONTRATO DE PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', bold=True, size=28), center=True, after=400),
    para(run('CONTRATANTE: ', bold=True), run('<<CONTRATANTE>>, CNPJ <<CNPJ_CONTRATANTE>>.')),
    para(run('CONTRATADO: ', bold=True), run('<<CONTRATADO>>, CPF/CNPJ <<CNPJ_CONTRATADO>>.'), after=400),
    para(run('Cláusula 1.ª — O CONTRATADO transportará, por subcontratação, a carga do CT-e n.º '),
         run('<<NUMERO_', bold=True), run('DOCUMENTO>>', bold=True),
         run(', série <<SERIE>>, emitido em <<DATA_EMISSAO>>, de <<MUNICIPIO_INICIO>>/<<UF_INICIO>> a '
             '<<MUNICIPIO_FIM>>/<<UF_FIM>>, produto predominante <<PRODUTO_PREDOMINANTE>>.')),
    para(run('Cláusula 2.ª — Pelo serviço o CONTRATANTE pagará R$ <<valor>>, na entrega da carga e dos '
             'comprovantes assinados pelo destinatário.')),
    para(run('Cláusula 3.ª — O CONTRATADO responde pela carga desde o carregamento até a entrega, mantendo a '
             'refrigeração e os lacres, e declara estar em dia com o RNTRC <<RNTRC>>.'), after=900),
    para(run('______________________________________'), center=True, after=0),
    para(run('<<CONTRATANTE>>'), center=True, after=600),
    para(run('______________________________________'), center=True, after=0),
    para(run('<<CONTRATADO>>'), center=True),
])

TERMO_SQL = ("SELECT R.SEQUENCIAL_ROMANEIO, TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY') DATA_ROMANEIO, E.RAZAO_SOCIAL EMPRESA, "
             "E.CNPJ CNPJ_EMPRESA, E.UF UF_EMPRESA, (SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA N "
             "WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QTD_NOTAS "
             "FROM KOVRA_VEN.ROMANEIO R, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
             "AND TO_CHAR(R.SEQUENCIAL_ROMANEIO) IN (SELECT TRIM(CARACTER) FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 27) "
             "ORDER BY R.SEQUENCIAL_ROMANEIO")
ROMANEIO_PSQ = ("SELECT R.SEQUENCIAL_ROMANEIO, TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY') DATA FROM KOVRA_VEN.ROMANEIO R "
                "ORDER BY 1 DESC")
CONTRATO_SQL = ("SELECT C.NUMERO_DOCUMENTO, C.SERIE, TO_CHAR(C.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO, "
                "C.MUNICIPIO_INICIO, C.UF_INICIO, C.MUNICIPIO_FIM, C.UF_FIM, C.PRODUTO_PREDOMINANTE, C.RNTRC, "
                "TRANSLATE(TO_CHAR(C.VALOR_PRESTACAO_SERVICO_TOTAL, 'FM999,999,990.00'), ',.', '.,') VALOR, "
                "E.RAZAO_SOCIAL CONTRATANTE, E.CNPJ CNPJ_CONTRATANTE, T.RAZAO_SOCIAL CONTRATADO, T.CPF_CNPJ CNPJ_CONTRATADO "
                "FROM KOVRA_FIS.CTE C, KOVRA_FIS.EMPRESA E, KOVRA_FIS.CTE_VIAGEM_PEDIDO VP, KOVRA_FIS.CTE_VIAGEM V, "
                "KOVRA_VEN.ENTIDADE T WHERE E.CODIGO_EMPRESA = C.CODIGO_EMPRESA "
                "AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM "
                "AND T.CODIGO_ENTIDADE = V.SUBCONTRATADO_ID_ENTIDADE "
                "AND C.ID_CTE IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 17)")


def q(s):
    return "'" + s.replace("'", "''") + "'"


def hexa(b):
    return "decode('" + b.hex() + "', 'hex')"


sql = f"""-- Written by scripts/make-demo-models.py; run it again rather than editing this file.
-- The demo document group of the clerks, with the commitment term of a load list (ticked
-- notes' load lists in key list 27) and the service contract of a subcontracted CT-e
-- (the CT-e in key list 17), both .docx with merge tags; the term named in the sales
-- parameters of company 1, the contract as its contract model; a subcontracted trip of
-- an authorised CT-e whose carrier is not one of the companies.
INSERT INTO kovra.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento, descricao) VALUES
  (27201, 27201, 'EXPEDICAO');
INSERT INTO kovra.grupo_documento_usuario (id_grupo_documento, usuario) VALUES
  (27201, 'FATURISTA'), (27201, 'SUPERVISOR'), (27201, 'KOVRA');

INSERT INTO kovra.modelo_documento (id_modelo_documento, descricao, nome_arquivo, modelo, tipo, id_grupo_documento_pasta) VALUES
  (27201, 'TERMO DE COMPROMISSO DO TRANSPORTE', 'TermoCompromisso.docx', {hexa(termo)}, 'D', 27201),
  (27202, 'CONTRATO DE PRESTACAO DE SERVICO DE TRANSPORTE', 'ContratoTransporte.docx', {hexa(contrato)}, 'D', 27201);
INSERT INTO kovra.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql,
    id_query_master, pesquisa) VALUES
  (27201, 27201, 'ROMANEIO', {q(TERMO_SQL)}, NULL, 0),
  (27202, 27201, 'PSQ_ROMANEIO', {q(ROMANEIO_PSQ)}, NULL, 1),
  (27203, 27202, 'CONTRATO', {q(CONTRATO_SQL)}, NULL, 0);
INSERT INTO kovra.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, tamanho, ordem,
    pesquisa_descricao, parametro_interno, id_modelo_documento_query) VALUES
  (27201, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'Lista de Valores', NULL, 160, 27, 1, 0, 27202);

UPDATE kovra_ven.parametros SET id_documento_termo_compromisso = 27201, id_modelo_documento_contrato = 27202
 WHERE codigo_empresa = 1;

INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, data_viagem, sequencial_romaneio, placa,
    observacao, subcontratacao, subcontratado_id_entidade) VALUES
  (27201, 1, NULL, trunc(oracle.sysdate()), NULL, 'QWE4R56', 'VIAGEM SUBCONTRATADA', 1, 3001);
INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) VALUES
  (27201, 27201, NULL, 27201);
INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, id_categoria_cte, id_cte_viagem_pedido, serie, numero_documento,
    situacao, fechado, forma_emissao, tipo_cte, tomador_papel, remetente_id_entidade, destinatario_id_entidade,
    data_emissao, cfop, natureza_operacao, codigo_municipio_inicio, municipio_inicio, uf_inicio, codigo_municipio_fim,
    municipio_fim, uf_fim, valor_prestacao_servico_total, valor_receber, icms_cst, valor_total_carga,
    produto_predominante, rntrc, data_autorizacao, numero_protocolo, usuario_criacao) VALUES
  (27201, 1, 25001, 27201, 1, 27201, 'A', 1, 1, 0, 0, 5, 1, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP', 1250.00, 1250.00,
   '00', 8400.00, 'CARNE BOVINA RESFRIADA', '87654321', oracle.sysdate(), '152260000027201', 'ADMIN');
UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte = 27201;
"""

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, '..', 'db', 'demo', 'layouts', 'modelos.sql'), 'w', encoding='utf-8') as f:
    f.write(sql)
