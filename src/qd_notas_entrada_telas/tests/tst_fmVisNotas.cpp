// The viewers of stored notes: the factory's choice of viewer and its
// refusals, each viewer opened on a stored note, the correction-letter
// deadline of the outbound viewer, and the item exchange of the inbound
// viewer (stock and costs by note type, each exchanged row with its own
// values, the old product's cost from its latest remaining entry).
#include "LancamentoTeste.h"

#include <fmDlgEscolheEtiquetas.h>
#include <fmVisCupom.h>
#include <fmVisNotasEnt.h>
#include <fmVisNotasSai.h>
#include <uVisNotasFormsFactory.h>

#include <DBGrids.h>
#include <Guard.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <deque>

namespace {

// A stored note written directly: header Outros over a purchase of supplier
// 7 (type id 2), number 123 series 1 model 55, entered on 10/12/2026.
struct TItemGravado {
    const char* Produto;
    double Qtde;
    double Preco;
};

}  // namespace

class VisNotasTeste : public TLancamentoTeste {
protected:
    VisNotasTeste() {
        Executar(
            QStringLiteral("update tipos_nota set latlz_frete = 'F', latlz_icms = 'F', latlz_ipi = 'F' where id = 2"));
        for (auto [id, tipo, descricao] : {std::tuple{6, "06", "TRANSFERENCIA"},
                                           {7, "07", "OUTRAS ENTRADAS"},
                                           {9, "09", "REMESSA SIMPLES"},
                                           {1, "01", "VENDA"}})
            Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (:i, :t, :d)"),
                     {{QStringLiteral("i"), id},
                      {QStringLiteral("t"), QString::fromLatin1(tipo)},
                      {QStringLiteral("d"), QString::fromLatin1(descricao)}});
        Executar(QStringLiteral("insert into setores_emp (id, acodempresa, nome) values (1, '1', 'LOJA')"));
        NovoCliente(11, QStringLiteral("CLIENTE ONZE"));
        NovoProduto(QStringLiteral("0040"), {{QStringLiteral("aunidade"), QStringLiteral("UN")}});
        Executar(
            QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (40, "
                           "'0040', 'UN', 1)"));
        // Every product with its barcode, as the registry leaves them.
        Executar(QStringLiteral("update produtos set acodbarras = acodproduto"));
        for (const char* p : {"0010", "0020", "0030", "0040"}) EstoqueInicial(QLatin1String(p));
        TfrmVisNotasEnt::ObterCodigoProduto = [this](QString& Codigo) {
            if (Codigos.empty()) return false;
            Codigo = Codigos.front();
            Codigos.pop_front();
            return true;
        };
    }
    ~VisNotasTeste() override {
        TfrmVisNotasEnt::ObterCodigoProduto = nullptr;
        TfrmVisNotasSai::GerenciarCartaCorrecao = nullptr;
        QList<QPointer<QWidget>> abertos;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmCustomVisNotas*>(w)) abertos << w;
        for (const QPointer<QWidget>& w : abertos) delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The stock of a sector counted before the notes: movements post against it.
    void EstoqueInicial(const QString& Produto, int Setor = 1) {
        Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto, atipomov, setor_id, dimplantacao, "
                                "nqtdemov, estoqueatual) values ('1', :p, 'I', :s, '2026-11-01', 0, 0)"),
                 {{QStringLiteral("p"), Produto}, {QStringLiteral("s"), Setor}});
    }

    void NotaGravada(int Id, const QVariantMap& Outros, std::initializer_list<TItemGravado> Itens) {
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("tipo"), QStringLiteral("E")},
                   {QStringLiteral("especie"), QStringLiteral("N")},
                   {QStringLiteral("modelo"), QStringLiteral("55")},
                   {QStringLiteral("serie"), QStringLiteral("1")},
                   {QStringLiteral("documento"), 123},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("emitida"), QStringLiteral("F")},
                   {QStringLiteral("tipo_nota_id"), 2},
                   {QStringLiteral("cfop"), QStringLiteral("1102")},
                   {QStringLiteral("setor_id"), 1},
                   {QStringLiteral("ag_marc_preco"), QStringLiteral("F")},
                   {QStringLiteral("acodfornecedor"), 7},
                   {QStringLiteral("anomecliente"), QStringLiteral("DISTRIBUIDORA SETE")},
                   {QStringLiteral("dvenda"), QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 10)))},
                   {QStringLiteral("dentsaid"), QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 10)))},
                   {QStringLiteral("valor_contabil"), 100},
                   {QStringLiteral("ntotal"), 100}},
                  Outros);
        int item = 0;
        for (const TItemGravado& i : Itens)
            NovaLinha(QStringLiteral("notas_items"),
                      {{QStringLiteral("id"), Id * 100 + ++item},
                       {QStringLiteral("nota_id"), Id},
                       {QStringLiteral("item_id"), item},
                       {QStringLiteral("acodempresa"), QStringLiteral("1")},
                       {QStringLiteral("astatus"), QStringLiteral("E")},
                       {QStringLiteral("acodproduto"), QString::fromLatin1(i.Produto)},
                       {QStringLiteral("descr_servico"), QStringLiteral("PRODUTO ") + QString::fromLatin1(i.Produto)},
                       {QStringLiteral("aunidade"), QStringLiteral("UN")},
                       {QStringLiteral("nunid_trans"), 1},
                       {QStringLiteral("cfop"), QStringLiteral("1102")},
                       {QStringLiteral("cst"), QStringLiteral("000")},
                       {QStringLiteral("nqtde"), i.Qtde},
                       {QStringLiteral("npreco"), i.Preco},
                       {QStringLiteral("nsubtotal"), i.Qtde * i.Preco},
                       {QStringLiteral("nvalorliquido"), i.Qtde * i.Preco},
                       {QStringLiteral("vr_liq"), i.Qtde * i.Preco}},
                      {});
    }

    template <class T>
    T* Visualizador() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(w)) return f;
        return nullptr;
    }
    int Visualizadores() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<TfrmCustomVisNotas*>(w) != nullptr;
        return n;
    }

    // User 1 with or without the exchange right, logged on again.
    void DireitoTroca(bool Tem) {
        Executar(
            QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('TROCAR_ITEM_NF', "
                           "'TROCAR ITEM') matching (acodprograma)"));
        Executar(
            QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                           "lexcluir, lconsultar, limprimir) values (1, 'TROCAR_ITEM_NF', :a, 'F', 'F', 'F', 'F', "
                           "'F') matching (acodusuario, acodprograma)"),
            {{QStringLiteral("a"), Tem ? QStringLiteral("T") : QStringLiteral("F")}});
        Logar(1);
    }
    // The inbound viewer on note Id, with the exchange right for user 1.
    TfrmVisNotasEnt& Entrada(int Id) {
        DireitoTroca(true);
        TVisNotasFormsFactory::AbrirNota(Id);
        TfrmVisNotasEnt* f = Visualizador<TfrmVisNotasEnt>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The current item of the viewer exchanged for Produto.
    void Trocar(TfrmVisNotasEnt& F, int Item, const QString& Produto) {
        ASSERT_TRUE(F.Itens().Locate(QStringLiteral("item_id"), Item));
        Codigos.push_back(Produto);
        F.actTrocarItemExecute();
    }
    // Available stock of sector 1 of each product, "0010=...;0040=...".
    QString Estoques(std::initializer_list<const char*> Produtos, int Setor = 1) {
        QStringList l;
        for (const char* p : Produtos)
            l << QString::fromLatin1(p) + u'=' +
                     Valor(QStringLiteral("select cast(coalesce(nestoqatual, 0) as integer) || '/' || "
                                          "cast(coalesce(nestoqbloq, 0) as integer) from produtos_estoque where "
                                          "acodproduto = :p and setor_id = :s"),
                           {{QStringLiteral("p"), QString::fromLatin1(p)}, {QStringLiteral("s"), Setor}});
        return l.join(u';');
    }
    // The purchase data the cost update keeps: price on the note and quantity of the last purchase.
    QString Compra(const char* Produto) {
        return Valor(QStringLiteral("select cast(coalesce(nprecocompra_nf, 0) as numeric(15,2)) || '/' || "
                                    "cast(coalesce(nqtdeultcompra, 0) as integer) || '/' || coalesce(icodforn, 0) "
                                    "from produtos where acodproduto = :p"),
                     {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }

    std::deque<QString> Codigos;  // the codes typed in the exchange prompt, in order
};

// The viewer a note gets by direction and model; models from "79" on are refused.
TEST_F(VisNotasTeste, FabricaEscolheOVisualizador) {
    using F = TVisNotasFormsFactory;
    const struct {
        const char* Tipo;
        const char* Modelo;
        int Esperado;  // -1: refused
    } casos[] = {{"S", "55", F::vnSaida},   {"S", "01", F::vnSaida},   {"S", "00", F::vnSaida},
                 {"S", "65", F::vnCupom},   {"S", "59", F::vnCupom},   {"S", "37", F::vnCupom},
                 {"E", "1B", F::vnEntrada}, {"E", "55", F::vnEntrada}, {"E", "65", F::vnEntrada},
                 {"S", "80", -1},           {"E", "79", -1},           {"S", "83", -1}};
    for (const auto& c : casos) {
        int obtido = -1;
        const QString erro =
            ErroDe([&] { obtido = F::EscolherVisualizador(QLatin1String(c.Tipo), QLatin1String(c.Modelo)); });
        EXPECT_EQ(obtido, c.Esperado) << c.Tipo << " " << c.Modelo;
        if (c.Esperado < 0) { EXPECT_EQ(erro, QString::fromUtf8("Não é possível abrir esse tipo de documento.")); }
    }
}

// Each viewer opens on a stored note of its kind; a missing note or a
// refused model creates no form.
TEST_F(VisNotasTeste, AbrirNotaAbreCadaVisualizador) {
    NotaGravada(1, {{QStringLiteral("modelo"), QStringLiteral("1B")}}, {{"0010", 2, 10}, {"0020", 3, 5}});
    NotaGravada(2,
                {{QStringLiteral("tipo"), QStringLiteral("S")},
                 {QStringLiteral("tipo_nota_id"), 1},
                 {QStringLiteral("acodcliente"), 11},
                 {QStringLiteral("anomecliente"), QStringLiteral("CLIENTE ONZE")},
                 {QStringLiteral("documento"), 4567},
                 {QStringLiteral("cfop"), QStringLiteral("5102")}},
                {{"0010", 1, 30}});
    NotaGravada(3,
                {{QStringLiteral("tipo"), QStringLiteral("S")},
                 {QStringLiteral("tipo_nota_id"), 1},
                 {QStringLiteral("modelo"), QStringLiteral("59")},
                 {QStringLiteral("especie"), QStringLiteral("C")},
                 {QStringLiteral("sestacao"), 7},
                 {QStringLiteral("numero_serie_ecf"), QStringLiteral("900001234")},
                 {QStringLiteral("ccf"), QStringLiteral("000321")}},
                {{"0020", 1, 8}});
    NotaGravada(4, {{QStringLiteral("modelo"), QStringLiteral("80")}}, {});
    Executar(
        QStringLiteral("insert into contaspagar (id, nota_id, fornecedor_id, documento, desdobramento, "
                       "data_vencto, valor_nominal, status) values (1, 1, 7, '123', '001', '2027-01-09', 35, "
                       "'A')"));

    TVisNotasFormsFactory::AbrirNota(1);
    TfrmVisNotasEnt* ent = Visualizador<TfrmVisNotasEnt>();
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(ent->windowTitle(), QStringLiteral("Visualização de Notas de Entrada"));
    EXPECT_EQ(ent->shpGeral->text(), QString::fromUtf8("Visualização"));
    EXPECT_EQ(ent->edtNumNota->text(), QStringLiteral("123"));
    EXPECT_EQ(ent->Itens().RecordCount(), 2);
    EXPECT_EQ(ent->Titulos().FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency(), Currency(35));
    EXPECT_TRUE(ent->edtNomeParticipante->isReadOnly());
    ent->PageControl1->setCurrentWidget(ent->tsItens);
    FotografarWidget(*ent, QStringLiteral("visualizacao_nota_entrada_itens"));
    ent->PageControl1->setCurrentWidget(ent->tsDuplicatas);
    FotografarWidget(*ent, QStringLiteral("visualizacao_nota_entrada_titulos"));

    TVisNotasFormsFactory::AbrirNota(2);
    TfrmVisNotasSai* sai = Visualizador<TfrmVisNotasSai>();
    ASSERT_NE(sai, nullptr);
    EXPECT_EQ(sai->edtNumNota->text(), QStringLiteral("000004567"));
    EXPECT_EQ(sai->edtNomeParticipante->text(), QStringLiteral("CLIENTE ONZE"));
    FotografarWidget(*sai, QStringLiteral("visualizacao_nota_saida"));

    TVisNotasFormsFactory::AbrirNota(3);
    TfrmVisCupom* cupom = Visualizador<TfrmVisCupom>();
    ASSERT_NE(cupom, nullptr);
    EXPECT_EQ(cupom->edtNumECFCx->text(), QStringLiteral("007"));
    EXPECT_EQ(cupom->edtCCF->text(), QStringLiteral("000321"));
    EXPECT_EQ(cupom->edtNumeroSerieECF->text(), QStringLiteral("900001234"));
    FotografarWidget(*cupom, QStringLiteral("visualizacao_cupom"));

    const int abertos = Visualizadores();
    EXPECT_EQ(ErroDe([] { TVisNotasFormsFactory::AbrirNota(4); }),
              QString::fromUtf8("Não é possível abrir esse tipo de documento."));
    EXPECT_EQ(ErroDe([] { TVisNotasFormsFactory::AbrirNota(99); }), QString::fromUtf8("Documento não encontrado"));
    EXPECT_EQ(Visualizadores(), abertos);
}

// The correction-letter manager opens at once within 720 whole hours of an
// authorised NF-e and asks beyond them, or when the document takes none.
TEST_F(VisNotasTeste, CartaCorrecaoNoPrazo) {
    using S = TfrmVisNotasSai;
    const TDateTime emissao = EncodeDate(2026, 11, 1) + 10.0 / 24;
    const TDateTime h720 = emissao + 30.0, h721 = emissao + 30.0 + 1.0 / 24;
    const struct {
        const char* Nome;
        const char* Modelo;
        const char* Emitida;
        const char* Status;
        TDateTime Agora;
        S::TAcessoCartaCorrecao Esperado;
    } casos[] = {{"720 h", "55", "T", "E", h720, S::acAbrir},
                 {"721 h", "55", "T", "E", h721, S::acPerguntarPrazo},
                 {"transmitida", "55", "T", "T", h720, S::acAbrir},
                 {"cancelada", "55", "T", "C", h720, S::acPerguntarPrazo},
                 {"não emitida", "55", "F", "E", h720, S::acPerguntarNaoPermite},
                 {"modelo 1", "01", "T", "E", h720, S::acPerguntarNaoPermite}};
    for (const auto& c : casos)
        EXPECT_EQ(S::AcessoCartaCorrecao(QLatin1String(c.Modelo), QLatin1String(c.Emitida), QLatin1String(c.Status),
                                         emissao, c.Agora),
                  c.Esperado)
            << c.Nome;

    // On the screen: 720 hours open the manager without a question; 721 ask, and No stops.
    NotaGravada(2,
                {{QStringLiteral("tipo"), QStringLiteral("S")},
                 {QStringLiteral("tipo_nota_id"), 1},
                 {QStringLiteral("acodcliente"), 11},
                 {QStringLiteral("emitida"), QStringLiteral("T")},
                 {QStringLiteral("chave_acesso"), QStringLiteral("35261100000000000000550010000001231000000011")},
                 {QStringLiteral("dvenda"), QVariant::fromValue(emissao)}},
                {{"0010", 1, 30}});
    QStringList abertas;
    S::GerenciarCartaCorrecao = [&abertas](const QString& Chave) { abertas << Chave; };
    TVisNotasFormsFactory::AbrirNota(2);
    S& f = *Visualizador<S>();
    QdTeste::Relogio().Definir(h720);
    Mensagens.clear();
    f.actCartaCorrecaoExecute();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'\n').toStdString();
    EXPECT_EQ(abertas, QStringList{QStringLiteral("35261100000000000000550010000001231000000011")});
    QdTeste::Relogio().Definir(h721);
    Respostas = {IDNO};
    f.actCartaCorrecaoExecute();
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_TRUE(Mensagens[0].startsWith(QString::fromUtf8("Carta de Correção|Atenção! Esse documento já ultrapassou")));
    EXPECT_EQ(abertas.size(), 1);
}

// The correction letters of the note: status shown in words; printing takes exactly one selected event.
TEST_F(VisNotasTeste, EventosDaNotaDeSaida) {
    NotaGravada(2,
                {{QStringLiteral("tipo"), QStringLiteral("S")},
                 {QStringLiteral("tipo_nota_id"), 1},
                 {QStringLiteral("acodcliente"), 11},
                 {QStringLiteral("emitida"), QStringLiteral("T")}},
                {{"0010", 1, 30}});
    for (auto [seq, status, texto] :
         {std::tuple{1, "R", "ONDE SE LE RUA A, LEIA-SE RUA B"}, {2, "A", "CORRIGE O PESO BRUTO PARA 12,5 KG"}})
        Executar(QStringLiteral("insert into notas_eventos (nota_id, sequencial, tipo_evento, dregistro, correcao, "
                                "protocolo, astatus) values (2, :s, '110110', '2026-12-11 09:30', :c, :p, :a)"),
                 {{QStringLiteral("s"), seq},
                  {QStringLiteral("c"), QString::fromLatin1(texto)},
                  {QStringLiteral("p"), QStringLiteral("13526000000000") + QString::number(seq)},
                  {QStringLiteral("a"), QString::fromLatin1(status)}});
    Executar(
        QStringLiteral("insert into notas_eventos (nota_id, sequencial, tipo_evento, astatus) values (2, 1, "
                       "'110111', 'R')"));  // a cancellation event is not a correction letter
    TVisNotasFormsFactory::AbrirNota(2);
    TfrmVisNotasSai& f = *Visualizador<TfrmVisNotasSai>();
    QStringList eventos;
    for (f.cdsEventos.First(); !f.cdsEventos.Eof(); f.cdsEventos.Next())
        eventos << f.cdsEventos.FieldByName(QStringLiteral("SEQUENCIAL")).AsString() + u':' +
                       f.cdsEventos.FieldByName(QStringLiteral("ASTATUS")).AsString();
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("1:Registrado"), QStringLiteral("2:Aberto")}));
    f.actImprimirEvento->Update();
    EXPECT_TRUE(f.actImprimirEvento->Enabled());
    EXPECT_EQ(ErroDe([&] { f.actImprimirEventoExecute(); }), QStringLiteral("Selecione um evento e tente novamente"));
    for (f.cdsEventos.First(); !f.cdsEventos.Eof(); f.cdsEventos.Next())
        f.dbgEventos->SelectedRows().SetCurrentRowSelected(true);
    EXPECT_EQ(ErroDe([&] { f.actImprimirEventoExecute(); }), QStringLiteral("Selecione um evento e tente novamente"));
    f.PageControl1->setCurrentWidget(f.tbsCCe);
    FotografarWidget(f, QStringLiteral("visualizacao_nota_saida_eventos"));
}

// The exchange by note type: a purchase moves stock and updates both costs,
// an "other inbound" note moves stock only, a simple remittance ("09") only
// writes the new product on the item.
TEST_F(VisNotasTeste, TrocaDeItemPorTipoDeNota) {
    const struct {
        int TipoNotaId;
        const char* Estoques;  // available/blocked of sector 1 after the save
        const char* CompraNovo;
        const char* CompraAntigo;
    } casos[] = {{2, "0010=0/0;0040=4/0", "12.50/4/7", "0.00/0/0"},
                 {7, "0010=0/0;0040=4/0", "1.00/1/7", "1.00/1/7"},
                 {9, "0010=4/0;0040=0/0", "1.00/1/7", "1.00/1/7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.TipoNotaId);
        const int id = 10 + c.TipoNotaId;
        Executar(QStringLiteral("update produtos set nprecocompra_nf = 1, nqtdeultcompra = 1, icodforn = 7"));
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 0, nestoqbloq = 0"));
        DefinirEstoque(QStringLiteral("0010"), 1, 4);  // what the note brought in
        NotaGravada(id, {{QStringLiteral("tipo_nota_id"), c.TipoNotaId}}, {{"0010", 4, 12.5}});
        TfrmVisNotasEnt& f = Entrada(id);
        Trocar(f, 1, QStringLiteral("0040"));
        EXPECT_TRUE(f.TemTrocasPendentes());
        EXPECT_EQ(f.Itens().FieldByName(QStringLiteral("descr_servico")).AsString(), QStringLiteral("PRODUTO 0040"));
        f.GravarLancamento();
        EXPECT_FALSE(f.TemTrocasPendentes());
        EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, acodproduto_anterior, descr_servico, "
                                        "cast(nqtde as integer) from notas_items where nota_id = :n"),
                         {{QStringLiteral("n"), id}}),
                  QStringLiteral("0040:0010:PRODUTO 0040:4"));
        EXPECT_EQ(Estoques({"0010", "0040"}), QLatin1String(c.Estoques));
        EXPECT_EQ(Compra("0040"), QLatin1String(c.CompraNovo));
        // The old product had no other entry: a purchase clears its purchase data and supplier.
        EXPECT_EQ(Compra("0010"), QLatin1String(c.CompraAntigo));
        delete &f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The old product's cost comes back from its latest remaining purchase; two
// exchanged items are each applied with their own quantity and price,
// whichever row the grid shows at the save.
TEST_F(VisNotasTeste, CadaItemTrocadoComSeusValores) {
    NovoProduto(QStringLiteral("0050"), {{QStringLiteral("aunidade"), QStringLiteral("UN")},
                                         {QStringLiteral("acodbarras"), QStringLiteral("0050")}});
    Executar(
        QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (50, "
                       "'0050', 'UN', 1)"));
    EstoqueInicial(QStringLiteral("0050"));
    NotaGravada(20, {{QStringLiteral("documento"), 100}}, {{"0010", 6, 9}});  // an older purchase of 0010
    NotaGravada(30, {{QStringLiteral("documento"), 200}}, {{"0010", 4, 12.5}, {"0020", 10, 3}});
    NotaGravada(31, {{QStringLiteral("documento"), 201}, {QStringLiteral("astatus"), QStringLiteral("C")}},
                {{"0010", 99, 99}});  // cancelled: never the latest entry
    DefinirEstoque(QStringLiteral("0010"), 1, 10);
    DefinirEstoque(QStringLiteral("0020"), 1, 10);
    TfrmVisNotasEnt& f = Entrada(30);
    Trocar(f, 1, QStringLiteral("0040"));
    Trocar(f, 2, QStringLiteral("0050"));
    ASSERT_TRUE(f.Itens().Locate(QStringLiteral("item_id"), 2));
    f.GravarLancamento();
    EXPECT_EQ(Estoques({"0010", "0020", "0040", "0050"}), QStringLiteral("0010=6/0;0020=0/0;0040=4/0;0050=10/0"));
    EXPECT_EQ(Compra("0040"), QStringLiteral("12.50/4/0"));
    EXPECT_EQ(Compra("0050"), QStringLiteral("3.00/10/0"));
    EXPECT_EQ(Compra("0010"), QStringLiteral("9.00/6/0"));
    EXPECT_EQ(Linhas(QStringLiteral("select observacoes from log_sys where observacoes starting with 'Item substitu' "
                                    "order by id")),
              QString::fromUtf8("Item substituído NF de entrada: Fornecedor: 7-DISTRIBUIDORA SETE  Nota No.: 200  "
                                "Valor: 100  Produto Ant: 0010 Novo: 0040;"
                                "Item substituído NF de entrada: Fornecedor: 7-DISTRIBUIDORA SETE  Nota No.: 200  "
                                "Valor: 100  Produto Ant: 0020 Novo: 0050"));
}

// An item marked as replacing code 0099, which only company 2 holds: the
// question before a second exchange names no other company's product.
TEST_F(VisNotasTeste, TrocaNaoNomeiaProdutoDeOutraEmpresa) {
    NovoProduto(QStringLiteral("0099"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("DA OUTRA EMPRESA")}},
                {});
    NotaGravada(40, {}, {{"0010", 4, 12.5}});
    TfrmVisNotasEnt& f = Entrada(40);
    TDataSet& i = f.Itens();
    ASSERT_TRUE(i.Locate(QStringLiteral("item_id"), 1));
    i.Edit();
    i.FieldByName(QStringLiteral("acodproduto_anterior")).SetAsString(QStringLiteral("0099"));
    i.Post();
    Respostas = {IDNO};
    Mensagens.clear();
    f.actTrocarItemExecute();
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Trocar Item|Este item já é o substituto do item: 0099-, deseja "
                                                       "continuar assim mesmo?")});
}

// The refusals: no right, a blank code, an unknown product, and a new
// product without the item's unit, which rolls the whole save back and keeps
// the exchange on the screen.
TEST_F(VisNotasTeste, RecusasDaTroca) {
    NovoProduto(QStringLiteral("0060"), {{QStringLiteral("aunidade"), QStringLiteral("CX")},
                                         {QStringLiteral("acodbarras"), QStringLiteral("0060")}});
    EstoqueInicial(QStringLiteral("0060"));
    NotaGravada(40, {}, {{"0010", 4, 12.5}, {"0020", 1, 2}});
    DefinirEstoque(QStringLiteral("0010"), 1, 4);
    DefinirEstoque(QStringLiteral("0020"), 1, 1);
    TfrmVisNotasEnt& f = Entrada(40);
    f.actTrocarItem->Update();
    EXPECT_TRUE(f.actTrocarItem->Enabled());

    Codigos = {QStringLiteral("  ")};
    Mensagens.clear();
    f.actTrocarItemExecute();
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Trocar item|Informe um produto válido e tente novamente")});
    EXPECT_EQ(ErroDe([&] { Trocar(f, 1, QStringLiteral("9999")); }), QStringLiteral("Erro: Produto não localizado"));
    EXPECT_EQ(f.Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("0010"));
    EXPECT_FALSE(f.TemTrocasPendentes());

    Trocar(f, 1, QStringLiteral("0040"));
    Trocar(f, 2, QStringLiteral("0060"));
    Mensagens.clear();
    EXPECT_THROW(f.GravarLancamento(), EAbort);
    ASSERT_EQ(Mensagens.size(), 1);
    EXPECT_EQ(Mensagens[0], QString::fromUtf8("Erro|A unidade de medida informada não foi localizada no cadastro do "
                                              "produto '0060'"));
    EXPECT_TRUE(f.TemTrocasPendentes());
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto from notas_items where nota_id = 40 order by item_id")),
              QStringLiteral("0010;0020"));
    EXPECT_EQ(Estoques({"0010", "0040"}), QStringLiteral("0010=4/0;0040=0/0"));

    // The item already exchanged asks before a second exchange.
    Respostas = {IDNO};
    Mensagens.clear();
    ASSERT_TRUE(f.Itens().Locate(QStringLiteral("item_id"), 1));
    Codigos = {QStringLiteral("0020")};
    f.actTrocarItemExecute();
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Trocar Item|Este item já é o substituto do item: 0010-PRODUTO "
                                                       "0010, deseja continuar assim mesmo?")});
    EXPECT_EQ(f.Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("0040"));

    DireitoTroca(false);
    EXPECT_EQ(ErroDe([&] { f.actTrocarItemExecute(); }), QStringLiteral("Acesso Negado"));
}

// "Alterar No Doc.": only a packing slip, a whole number, not one another
// slip of the series already has; the new number is committed at once.
TEST_F(VisNotasTeste, AlteracaoDoNumeroDoRomaneio) {
    const QVariantMap saida{{QStringLiteral("tipo"), QStringLiteral("S")},
                            {QStringLiteral("tipo_nota_id"), 1},
                            {QStringLiteral("acodcliente"), 11},
                            {QStringLiteral("modelo"), QStringLiteral("00")}};
    QVariantMap nfe = saida;
    nfe[QStringLiteral("modelo")] = QStringLiteral("55");
    NotaGravada(50, nfe, {{"0010", 1, 30}});
    NotaGravada(51, saida, {{"0010", 1, 30}});
    QVariantMap outro = saida;
    outro[QStringLiteral("documento")] = 88;
    NotaGravada(52, outro, {{"0010", 1, 30}});
    const struct {
        int Nota;
        const char* Digitado;  // nullptr: no prompt
        const char* Erro;
    } casos[] = {{50, nullptr, "Não é possível alterar o número deste modelo de documento"},
                 {51, "7A", "Informe um número válido e tente novamente"},
                 {51, "88", "Já existe um documento com o mesmo número. Verifique e tente novamente"},
                 {51, "77", "<nada>"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado ? c.Digitado : "NF-e");
        QdTeste::TModalRoteirizado modal;
        if (c.Digitado)
            modal.Esperar([&c](TForm& F) {
                F.findChild<QLineEdit*>()->setText(QLatin1String(c.Digitado));
                return int(mrOk);
            });
        TVisNotasFormsFactory::AbrirNota(c.Nota);
        TfrmVisNotasSai& f = *Visualizador<TfrmVisNotasSai>();
        EXPECT_EQ(ErroDe([&] { f.actAlterarNumDocExecute(); }), QString::fromUtf8(c.Erro));
        delete &f;
    }
    EXPECT_EQ(Linhas(QStringLiteral("select id, documento from notas where id in (51, 52) order by id")),
              QStringLiteral("51:77;52:88"));
}

// The deletion of a cancelled purchase logs the note and each payable, then
// removes the payables (the entry base deletes the rest).
TEST_F(VisNotasTeste, ExclusaoRegistraNotaETitulos) {
    NotaGravada(60, {{QStringLiteral("astatus"), QStringLiteral("C")}}, {{"0010", 4, 12.5}});
    for (auto [id, parcela, vencimento] : {std::tuple{1, "001", "2027-01-09"}, {2, "002", "2027-02-08"}})
        Executar(QStringLiteral("insert into contaspagar (id, nota_id, fornecedor_id, documento, desdobramento, "
                                "data_emissao, data_vencto, valor_nominal, status, acodempresa) values (:i, 60, 7, "
                                "'123', :p, '2026-12-10', :v, 1234.5, 'C', '1')"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("p"), QString::fromLatin1(parcela)},
                  {QStringLiteral("v"), QString::fromLatin1(vencimento)}});
    TfrmVisNotasEnt& f = Entrada(60);
    f.RegistrarExclusao();
    f.RegistrarExclusaoTitulos(60);
    f.ExcluirTitulos(60);
    f.Sessao().Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select observacoes from log_sys where tipo = '03' order by id")),
              QString::fromUtf8("NF de Entrada Excluída: Fornecedor: 000007-DISTRIBUIDORA SETE  Nota No.: 123  "
                                "Valor: 100,00;"
                                "Titulo Excluído(Contas à Pagar): 123/001 Credor/Devedor: 7 - DISTRIBUIDORA SETE - "
                                "Emissão: 10/12/2026 Vencto: 09/01/2027 Valor: R$ 1.234,50;"
                                "Titulo Excluído(Contas à Pagar): 123/002 Credor/Devedor: 7 - DISTRIBUIDORA SETE - "
                                "Emissão: 10/12/2026 Vencto: 08/02/2027 Valor: R$ 1.234,50"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contaspagar where nota_id = 60")), QStringLiteral("0"));
}

// "Etiquetas": one row per item with its quantity in the product's unit and
// the product's sale price.
TEST_F(VisNotasTeste, EtiquetasDosItens) {
    Executar(QStringLiteral("update produtos set nprecovenda = 19.9 where acodproduto = '0010'"));
    Executar(QStringLiteral("update produtos set nprecovenda = 4.5 where acodproduto = '0020'"));
    NotaGravada(70, {}, {{"0010", 4, 12.5}, {"0020", 10, 3}});
    TfrmVisNotasEnt& f = Entrada(70);
    QStringList linhas;
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&linhas](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgEscolheEtiquetas&>(F).cdsEtiquetas;
        for (d.First(); !d.Eof(); d.Next())
            linhas << d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + u':' +
                          d.FieldByName(QStringLiteral("QUANTIDADE")).AsString() + u':' +
                          QString::number(d.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency().ToDouble());
        return int(mrCancel);
    });
    f.btnEtiquetasClick();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0010:4:19.9"), QStringLiteral("0020:10:4.5")}));
}

// Asked to cancel, the factory runs the viewer's "Cancelar NF" although the
// coupon viewer hides it.
TEST_F(VisNotasTeste, CancelamentoPeloVisualizador) {
    NotaGravada(80,
                {{QStringLiteral("tipo"), QStringLiteral("S")},
                 {QStringLiteral("tipo_nota_id"), 1},
                 {QStringLiteral("modelo"), QStringLiteral("65")},
                 {QStringLiteral("acodcliente"), 11}},
                {{"0010", 1, 30}});
    TVisNotasFormsFactory::AbrirNota(80);
    TfrmVisCupom& f = *Visualizador<TfrmVisCupom>();
    QAction* cancelar = f.findChild<QAction*>(QStringLiteral("actCancelarNF"));
    ASSERT_NE(cancelar, nullptr);
    EXPECT_FALSE(cancelar->isVisible());
    // The base's cancellation asks before it touches anything.
    QdTeste::TCaixasRoteirizadas caixas;
    caixas.Responder(IDNO);
    f.ExecutarCancelamento();
    EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Cancelamento de NF"));
}

// Where the exchanged quantity moves: between the blocked quantities of a
// purchase waiting for price marking; in sector 5 and never blocked for a
// fixed-asset CFOP.
TEST_F(VisNotasTeste, TrocaNoEstoqueBloqueadoOuNoSetorDoAtivo) {
    Parametro(QStringLiteral("bloq_estoq_marc_prc = 'T'"));
    for (const char* p : {"0010", "0040"}) {
        Executar(
            QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('1', :p, 5)"),
            {{QStringLiteral("p"), QString::fromLatin1(p)}});
        EstoqueInicial(QLatin1String(p), 5);
    }
    const struct {
        int Nota;
        const char* CFOP;
        int Setor;
        const char* Antes;  // available/blocked of the sector, as the note left it
        const char* Depois;
    } casos[] = {{90, "1102", 1, "4/4", "0010=4/0;0040=0/4"}, {91, "1551", 5, "4/0", "0010=0/0;0040=4/0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        const QStringList antes = QString::fromLatin1(c.Antes).split(u'/');
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = :a, nestoqbloq = :b where acodproduto = "
                                "'0010' and setor_id = :s"),
                 {{QStringLiteral("a"), antes[0].toInt()},
                  {QStringLiteral("b"), antes[1].toInt()},
                  {QStringLiteral("s"), c.Setor}});
        Executar(
            QStringLiteral("update produtos_estoque set nestoqatual = 0, nestoqbloq = 0 where acodproduto = "
                           "'0040'"));
        Executar(QStringLiteral("update produtos set nestoqatual = 4, nestoqbloq = :b where acodproduto = '0010'"),
                 {{QStringLiteral("b"), antes[1].toInt()}});
        NotaGravada(
            c.Nota,
            {{QStringLiteral("cfop"), QLatin1String(c.CFOP)}, {QStringLiteral("ag_marc_preco"), QStringLiteral("T")}},
            {{"0010", 4, 12.5}});
        TfrmVisNotasEnt& f = Entrada(c.Nota);
        Trocar(f, 1, QStringLiteral("0040"));
        f.GravarLancamento();
        EXPECT_EQ(Estoques({"0010", "0040"}, c.Setor), QLatin1String(c.Depois));
        delete &f;
    }
}

// An item exchanged twice before the save keeps the intermediate product as
// the previous one, but the stock comes back from the product the note
// brought in: the intermediate product never had it.
TEST_F(VisNotasTeste, TrocaDuplaAntesDeGravar) {
    NotaGravada(95, {}, {{"0010", 4, 12.5}});
    DefinirEstoque(QStringLiteral("0010"), 1, 4);
    TfrmVisNotasEnt& f = Entrada(95);
    Trocar(f, 1, QStringLiteral("0020"));
    Respostas = {IDYES};
    Trocar(f, 1, QStringLiteral("0040"));
    f.GravarLancamento();
    EXPECT_EQ(Valor(QStringLiteral("select acodproduto || '/' || acodproduto_anterior from notas_items where nota_id = "
                                   "95")),
              QStringLiteral("0040/0020"));
    EXPECT_EQ(Estoques({"0010", "0020", "0040"}), QStringLiteral("0010=0/0;0020=0/0;0040=4/0"));
}
