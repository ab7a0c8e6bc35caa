// The purchase order of an inbound note on the fixture database: loading its
// open lines, the refusals of orders that cannot be loaded, the settlement
// after the save (fully, partly with a new request, after a confirmation or
// an authorisation), a product the order lacks, and the company's rule on
// purchases without an order.
#include "LancamentoEntTeste.h"

#include <Dinheiro.h>
#include <MessageHook.h>
#include <QdTelas.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgItensIncosistenteNFePedCompra.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <CustomEdit.h>
#include <QComboBox>

#include <QLineEdit>
#include <QTabWidget>

class LanNotaEntPedidoTeste : public TLancamentoEntTeste {
protected:
    LanNotaEntPedidoTeste() {
        Parametro(QStringLiteral("perm_lan_nf_sem_ped_comp = 'F'"));
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) values (1, "
                                "'BX_PED_COMP_INC', 'T') matching (acodusuario, acodprograma)"));
        Logar(1);
    }
    // Order Numero (id equal) of supplier 7, approved, for 12 units of "0010"
    // at 10,00 and, when asked, 5 of "0020" at 2,00; a request behind the
    // first line, whose id is returned.
    int Pedido(int Numero, const QString& Status = QStringLiteral("P"), double Atendida = 0, bool DuasLinhas = false) {
        NovoPedidoCompra(Numero, Status);
        NovoItemPedido(Numero, 1, QStringLiteral("0010"), 12, Atendida, 10);
        if (DuasLinhas) NovoItemPedido(Numero, 2, QStringLiteral("0020"), 5, 0, 2);
        const int solicitacao = NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 12);
        Vincular(Numero, solicitacao);
        return solicitacao;
    }
    void CarregarPedido(int Numero) {
        Ent().edtPedCompra->setText(QString::number(Numero));
        Ent().CarregarPedidoCompra();
    }
    // The items as "code:quantity:price".
    QString ItensDaNota() {
        QStringList l;
        TDataSet& i = Ent().Itens();
        for (i.First(); !i.Eof(); i.Next())
            l << i.FieldByName(QStringLiteral("acodproduto")).AsString() + u':' +
                     i.FieldByName(QStringLiteral("nqtde")).AsString() + u':' +
                     i.FieldByName(QStringLiteral("npreco")).DisplayText();
        return l.join(u';');
    }
    // The note's items replaced by these, typed as the user would.
    void Digitar(std::initializer_list<std::tuple<const char*, double, double>> Itens) {
        TDataSet& i = Ent().Itens();
        while (!i.IsEmpty()) {
            i.First();
            i.Delete();
        }
        for (const auto& [produto, qtde, preco] : Itens)
            ItemEnt(QLatin1String(produto), qtde, Currency(preco), QStringLiteral("1102"));
    }

    QdTeste::TModalRoteirizado Modal;
};

// The open lines of an approved order fill a new note: its supplier, freight
// and link in the header, each line's open quantity at its price.
TEST_F(LanNotaEntPedidoTeste, PedidoCarregaItensAbertos) {
    Pedido(30, QStringLiteral("P"), 4, true);
    Cabecalho();
    ItemEnt(QStringLiteral("0030"), 1, Currency(7), QStringLiteral("1102"));
    Mensagens.clear();
    CarregarPedido(30);
    EXPECT_EQ(ItensDaNota(), QStringLiteral("0010:8:10,0000;0020:5:2,0000"));
    TDataSet& d = Ent().Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("pedido_id")).AsInteger(), 30);
    EXPECT_EQ(d.FieldByName(QStringLiteral("acodfornecedor")).AsInteger(), 7);
    EXPECT_EQ(d.FieldByName(QStringLiteral("frete")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(Mensagens, QStringList{QStringLiteral("Carregar pedido de compra|Pedido de compra carregado com sucesso!")});
    Ent().PageControl1->setCurrentWidget(Ent().tsItens);
    FotografarWidget(Ent(), QStringLiteral("lancamento_entrada_pedido"));
}

// F3 in the order box (and the search button) finds the order by its
// number; the chosen order's number goes into the box.
TEST_F(LanNotaEntPedidoTeste, F3NoPedidoPesquisa) {
    Pedido(37);
    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaPedidoCompra&>(F);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaPedidoCompra::CampoNumero);
        d.edtWhat->SetText(QStringLiteral("37"));
        d.btnPesquisarClick();
        return int(d.cdsDados.IsEmpty() ? mrCancel : mrOk);
    });
    Ent().edtPedCompra->setFocus();
    Word tecla = VK_F3;
    Ent().FormKeyDown(tecla, TShiftState());
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(Ent().edtPedCompra->text(), QStringLiteral("000037"));
}

// With the station asking the price of each loaded line, the offered value
// carries thousands separators and the typed one is read as Brazilians
// write it.
TEST_F(LanNotaEntPedidoTeste, PrecoPedidoAoCarregar) {
    QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nUsarCodBarras=False\r\n[Miscelaneas]\r\n"
                                          "PedePrecoNFEnt_PC=1\r\n");
    LiberarLocalConfig();
    NovoPedidoCompra(36, QStringLiteral("P"));
    NovoItemPedido(36, 1, QStringLiteral("0010"), 2, 0, 1234.5);
    Cabecalho();
    Modal.Esperar([](TForm& F) {
        EXPECT_EQ(F.Caption(), QStringLiteral("0010 - PRODUTO 0010"));
        auto* valor = F.findChild<QLineEdit*>();
        EXPECT_EQ(valor->text(), QStringLiteral("1.234,50"));
        valor->setText(QStringLiteral("1.250,75"));
        return int(mrOk);
    });
    CarregarPedido(36);
    EXPECT_EQ(ItensDaNota(), QStringLiteral("0010:2:1.250,7500"));
}

// Orders that cannot be loaded are refused and leave the note as it was,
// without the order's number; one with nothing left to serve says so
// instead of reporting success.
TEST_F(LanNotaEntPedidoTeste, PedidosQueNaoCarregam) {
    const struct {
        const char* Caso;
        const char* Status;
        double Atendida;
        int Numero;
        const char* Mensagem;
    } casos[] = {
        {"inexistente", nullptr, 0, 99, "Pedido de compra No.: 00000000099 não cadastrado."},
        {"baixado", "B", 0, 31, "O pedido de compra informado já foi totalmente atendido!"},
        {"cancelado", "C", 0, 32, "O pedido de compra informado está cancelado!"},
        {"aguardando", "A", 0, 33, "O pedido de compra informado não foi aprovado!"},
        {"em aprovacao", "G", 0, 34, "O pedido de compra informado não foi aprovado!"},
        {"tudo atendido", "P", 12, 35, "O pedido de compra No.: 00000000035 não possui itens a atender."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (c.Status) Pedido(c.Numero, QLatin1String(c.Status), c.Atendida);
        Reabrir();
        Cabecalho();
        ItemEnt(QStringLiteral("0030"), 1, Currency(7), QStringLiteral("1102"));
        Mensagens.clear();
        EXPECT_EQ(ErroDe([&] { CarregarPedido(c.Numero); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(ItensDaNota(), QStringLiteral("0030:1:7,0000"));
        EXPECT_TRUE(Ent().PedidoCompra().IsEmpty());
        EXPECT_TRUE(Ent().Dados().FieldByName(QStringLiteral("pedido_id")).IsNull());
        EXPECT_EQ(Ent().edtPedCompra->text(), QStringLiteral("000000"));
        EXPECT_TRUE(Mensagens.isEmpty());
    }
}

// After the save the note is measured against the order: an exact match
// closes it without a dialog; a short quantity shows the differences and
// closes it partly with a new request for the rest, also when the order's
// other line is served in full; a price difference alone closes it fully
// after the confirmation.
TEST_F(LanNotaEntPedidoTeste, BaixaDoPedidoPelaNota) {
    const struct {
        const char* Caso;
        double Qtde, Preco;
        bool DuasLinhas;
        int Dialogos;
        const char* Pedido;       // status:status_atend:quant_atend of each line
        const char* Solicitacao;  // the new request's quantity, or nothing
        const char* Historico;
    } casos[] = {
        {"exato", 12, 10, false, 0, "B:T:12", "", "PEDIDO DE COMPRA BAIXADO (ATENDIDO TOTALMENTE)"},
        {"10 de 12", 10, 10, false, 1, "B:P:10", "2",
         "PEDIDO DE COMPRA BAIXADO COM INCONSISTÊNCIAS (ATENDIDO PARCIALMENTE)"},
        {"so o preco", 12, 11, false, 1, "B:T:12", "", "PEDIDO DE COMPRA BAIXADO (ATENDIDO TOTALMENTE)"},
        {"duas linhas, falta na primeira", 10, 10, true, 1, "B:P:10;B:P:5", "2",
         "PEDIDO DE COMPRA BAIXADO COM INCONSISTÊNCIAS (ATENDIDO PARCIALMENTE)"},
    };
    int numero = 40;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ++numero;
        const int solicitacao = Pedido(numero, QStringLiteral("P"), 0, c.DuasLinhas);
        Reabrir();
        Cabecalho(QString::number(numero).rightJustified(6, u'0'));
        CarregarPedido(numero);
        if (c.DuasLinhas)
            Digitar({{"0010", c.Qtde, c.Preco}, {"0020", 5, 2}});
        else
            Digitar({{"0010", c.Qtde, c.Preco}});
        int mostrados = 0;
        if (c.Dialogos)
            Modal.Esperar([&](TForm& F) {
                ++mostrados;
                auto& d = dynamic_cast<TfrmDlgItensIncosistenteNFePedCompra&>(F);
                EXPECT_EQ(d.cdsDados.RecordCount(), 1);
                return int(mrOk);
            });
        Ent().GravarLancamento();
        EXPECT_EQ(mostrados, c.Dialogos);
        EXPECT_EQ(Linhas(QStringLiteral("select p.status, p.status_atend, cast(i.quant_atend as integer) from pedidos "
                                        "p join itemspedido i on (i.pedido_id = p.id) where p.id = :id order by i.item_id"),
                         {{QStringLiteral("id"), numero}}),
                  QLatin1String(c.Pedido));
        EXPECT_EQ(Valor(QStringLiteral("select observacoes from pedidos_hist where pedido_id = :id order by row_id desc"),
                        {{QStringLiteral("id"), numero}}),
                  QString::fromUtf8(c.Historico));
        // The copy of the order's request for what the note did not bring.
        EXPECT_EQ(Linhas(QStringLiteral("select cast(qtde as integer) from solicitacoes_compras where descricao "
                                        "starting :d"),
                         {{QStringLiteral("d"), QString::fromUtf8("CÓPIA DE %1-").arg(solicitacao)}}),
                  QLatin1String(c.Solicitacao));
        EXPECT_EQ(Valor(QStringLiteral("select pedido_id from notas where documento = :d"), {{QStringLiteral("d"), numero}}),
                  QString::number(numero));
    }
}

// Differences without the right: the authorisation is asked; refused, the
// note is not saved and the order stays open.
TEST_F(LanNotaEntPedidoTeste, DiferencaSemDireitoPedeAutorizacao) {
    Executar(QStringLiteral("update tabperm set lacessar = 'F' where acodusuario = 1 and acodprograma = "
                            "'BX_PED_COMP_INC'"));
    Logar(1);
    Pedido(50);
    Cabecalho();
    CarregarPedido(50);
    Digitar({{"0010", 10, 10}});
    Modal.Esperar([](TForm&) { return int(mrOk); });
    Modal.Esperar([](TForm& F) {
        EXPECT_NE(dynamic_cast<TfrmDlgAutorizacao*>(&F), nullptr);
        return int(mrCancel);
    });
    EXPECT_EQ(ErroDe([&] { Ent().GravarLancamento(); }),
              QString::fromUtf8("Baixa de pedido de compra com inconsistências não autorizada"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select p.status || cast(i.quant_atend as integer) from pedidos p join itemspedido i on "
                                   "(i.pedido_id = p.id) where p.id = 50")),
              QStringLiteral("P0"));
}

// A product the order lacks asks during the save; No cancels the whole note.
TEST_F(LanNotaEntPedidoTeste, ProdutoForaDoPedidoPergunta) {
    Pedido(60);
    Cabecalho();
    CarregarPedido(60);
    Digitar({{"0010", 12, 10}, {"0020", 1, 3}});
    Mensagens.clear();
    Respostas = {IDNO};
    EXPECT_EQ(ErroDe([&] { Ent().GravarLancamento(); }), QString::fromUtf8("Operação cancelada pelo usuário"));
    EXPECT_TRUE(Mensagens.filter(QStringLiteral("Atualizar pedido de compra|Aviso: Produto: 0020-PRODUTO 0020 da NF-e "
                                                "não consta no pedido de compra informado."))
                    .size() == 1)
        << Mensagens.join(u'\n').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select quant_atend from itemspedido where pedido_id = 60")), QStringLiteral("0"));
}

// Without an order: a purchase is refused when the company requires one, a
// transfer goes on without a question; where the company allows it, the
// user is asked and a Yes is logged with the save.
TEST_F(LanNotaEntPedidoTeste, NotaSemPedido) {
    const struct {
        const char* Caso;
        bool Permite;
        int Tipo;
        const char* CFOP;
        std::deque<int> Respostas;
        const char* Erro;
        int Perguntas;  // "Lançamento de NF de entrada" questions
        const char* Logs;
    } casos[] = {
        {"compra exigindo pedido", false, 2, "1102", {}, "Informe o pedido de compra e tente novamente", 0, "0"},
        {"transferencia exigindo pedido", false, 6, "1152", {}, "<nada>", 0, "0"},
        {"compra permitida, nao", true, 2, "1102", {IDNO}, "Operação cancelada pelo usuário", 1, "0"},
        {"compra permitida, sim", true, 2, "1102", {IDYES}, "<nada>", 1, "1"},
    };
    int numero = 700;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(c.Permite ? QStringLiteral("perm_lan_nf_sem_ped_comp = 'T'")
                            : QStringLiteral("perm_lan_nf_sem_ped_comp = 'F'"));
        Executar(QStringLiteral("delete from log_sys"));
        Reabrir();
        Cabecalho(QString::number(++numero).rightJustified(6, u'0'));
        TipoNota(c.Tipo);
        if (c.Tipo == 6) {
            Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM', "
                                    "'11222333000262') matching (acodemp)"));
            Ent().Dados().FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1152"));
        }
        ItemEnt(QStringLiteral("0020"), 1, Currency(5), QLatin1String(c.CFOP));
        if (c.Tipo == 6) {
            TDataSet& i = Ent().Itens();
            i.Edit();
            i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("98"));
            i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("98"));
            i.Post();
        }
        Mensagens.clear();
        Respostas = c.Respostas;
        EXPECT_EQ(ErroDe([&] { Ent().GravarLancamento(); }), QString::fromUtf8(c.Erro));
        EXPECT_EQ(Mensagens.filter(QString::fromUtf8("Lançamento de NF de entrada|")).size(), c.Perguntas);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '08' and observacoes starting "
                                       "'Lançamento de NF-Entrada sem pedido'")),
                  QLatin1String(c.Logs));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where documento = :d"), {{QStringLiteral("d"), numero}}),
                  QLatin1String(std::string_view(c.Erro) == "<nada>" ? "1" : "0"));
    }
}
