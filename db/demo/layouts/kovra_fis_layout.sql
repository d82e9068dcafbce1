-- A note layout for the plants that print on pre-printed paper (18 x 18 cm form):
-- the note's header and items through the pipelines the note printing creates.
INSERT INTO kovra_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (nextval('kovra_fis.sq_layout_nota_fiscal'), 'NOTA PADRAO FORMULARIO', $template$# report template 1
report width=180 height=180 orientation=portrait left=5 top=5 right=5 bottom=5 title="NOTA PADRAO FORMULARIO" pipeline=RBpp_NotaFiscal
band type=detail height=52
field left=120 top=0 width=25 height=5 font="Courier New" size=10 field=saida
field left=145 top=0 width=25 height=5 font="Courier New" size=10 field=entrada
field left=130 top=8 width=40 height=6 font="Courier New" size=12 bold=1 align=right field=numero_documento format=000000
field left=0 top=16 width=120 height=5 font="Courier New" size=10 field=natureza_operacao
field left=0 top=26 width=60 height=5 font="Courier New" size=10 field=cnpj_cpf_dest
field left=0 top=32 width=170 height=5 font="Courier New" size=10 field=endereco_dest
line left=0 top=50 width=170 height=1 shape=horizontal pen=0.2
band type=subdetail height=5 pipeline=RBpp_ItemNota
field left=0 top=0 width=20 height=5 font="Courier New" size=9 pipeline=RBpp_ItemNota field=codigo_produto
field left=20 top=0 width=80 height=5 font="Courier New" size=9 pipeline=RBpp_ItemNota field=descricao
field left=100 top=0 width=10 height=5 font="Courier New" size=9 pipeline=RBpp_ItemNota field=unidade_medida
field left=110 top=0 width=20 height=5 font="Courier New" size=9 align=right pipeline=RBpp_ItemNota field=peso format=#,0.00
field left=130 top=0 width=20 height=5 font="Courier New" size=9 align=right pipeline=RBpp_ItemNota field=valor_unitario
field left=150 top=0 width=20 height=5 font="Courier New" size=9 align=right pipeline=RBpp_ItemNota field=total_item
band type=pagefooter height=14
field left=130 top=0 width=40 height=5 font="Courier New" size=10 bold=1 align=right field=total_produtos
field left=0 top=8 width=170 height=5 font="Courier New" size=9 field=rodape
$template$);
