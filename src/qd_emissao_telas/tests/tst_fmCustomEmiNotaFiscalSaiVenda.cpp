// The sale from an order: the checks that refuse an order, the invoicing
// under the order's lock, the ST riding on the payments and its titles, and
// the commissions of the seller and the broker.
#include "EmissaoSaiTeste.h"
#include "fmDlgListagemItensPedidoNCMInvalidos.h"

#include <DateUtils.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <Servicos.h>
#include <ztButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

namespace tst_fmCustomEmiNotaFiscalSaiVenda_impl {

class TVendaTest : public TEmissaoSaiTeste {
protected:
    TVendaTest() {
        NovoVendedor(10, "V");
        NovoVendedor(11, "C");
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa) values (610, 'VENDEDOR 10', '10', 0, 0, "
                                "'C', 'F', 0, 'F', 'F', '1')"));
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa) values (611, 'CORRETOR 11', '11', 0, 0, "
                                "'C', 'F', 0, 'F', 'F', '1')"));
        Executar(QStringLiteral("update vendedores set conta_id = 600 + acodvendedor, ncomissao = 2.5 where "
                                "acodvendedor in (10, 11)"));
        Executar(QStringLiteral("update vendedores set ncomissao = 1 where acodvendedor = 11"));
        Pedido(700, 10, 0);
        Pedido(701, 10, 0);
        Pedido(702, 10, 10);  // every unit delivered
        Executar(QStringLiteral("update pedidos set corretor_id = 11 where id = 701"));
        // The product's NCM is in the tax-burden table: no question on loading.
        Executar(QStringLiteral("insert into tabela_ibptax_items (id, tabela_id, codigo, tabela, aliq_nac_fed, "
                                "aliq_imp_fed, aliq_est, aliq_mun) values (1, 1, '73181500', '0', 10, 12, 18, 0)"));
        EstoqueContadoHaUmMes();
    }
    // A DAV of customer 1 settled at the cash register: 10 units of "0001" at 10,00, Atendida delivered.
    void Pedido(int Id, int Vendedor, double Atendida) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, vendedor_id, "
                                "lfaturado, modify, tipo_frete, vr_frete, volume, nvalordesc, ind_pres, observacao) "
                                "values (:id, :id, 'V', 'B', '1', 1, :v, 'F', 0, '9', 0, 1, 0, '1', 'BALCAO')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("v"), Vendedor}});
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                                "desconto, npercipi, status, acodempresa) values (:id, 1, '0001', 10, :a, 10, 0, 0, 'E', "
                                "'1')"),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("a"), Atendida}});
    }
    TfrmTesteEmiNotaSaiVenda& Venda() {
        if (!FVenda) {
            FVenda = TForm::Create<TfrmTesteEmiNotaSaiVenda>();
            // Opened as the sale screen: its money moves under that option.
            FVenda->DireitoGravacao = QStringLiteral("EMI_NF_VENDA");
            FVenda->Show();
        }
        return *FVenda;
    }
    TField& H(const char* Nome) { return Venda().Dados().FieldByName(QLatin1String(Nome)); }
    // The order typed on the screen, then the note's header written in the
    // form's transaction.
    int Carregar(int Numero) {
        H("NUMERO").SetAsInteger(Numero);
        Venda().FSessao->StartTransaction();
        H("DOCUMENTO").SetAsString(QStringLiteral("000000123"));
        return Venda().InserirNota(Venda().Dados());
    }
    QString NaVenda(const QString& Sql) {
        IConsultaPtr q = Venda().FSessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        QStringList linhas;
        for (; !q->Eof(); q->Next()) {
            QStringList c;
            for (int i = 0; i < q->Fields().Count(); ++i) c << q->Fields()[i].AsString().trimmed();
            linhas << c.join(u'|');
        }
        return linhas.join(u';');
    }
    ~TVendaTest() override {
        delete FVenda;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<TfrmTesteEmiNotaSaiVenda> FVenda;
};

TEST_F(TVendaTest, AnOrderIsRefusedWhenServedOrWhenTheNoteHasOneAlready) {
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { H("NUMERO").SetAsInteger(702); },
                                                           QString::fromUtf8("Erro: o Pedido/OS já foi totalmente atendido.")));
    EXPECT_EQ(Venda().Itens().RecordCount(), 0);
    EXPECT_TRUE(H("PEDIDO_ID").IsNull());

    H("NUMERO").SetAsInteger(700);
    EXPECT_EQ(H("PEDIDO_ID").AsInteger(), 700);
    EXPECT_EQ(H("ACODVENDEDOR").AsInteger(), 10);
    EXPECT_EQ(H("AOBSERVACAO").AsString(), QStringLiteral("DAV0000000700\r\nBALCAO\r\nVENDEDOR: VENDEDOR"));
    ASSERT_EQ(Venda().Itens().RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Venda().Itens().FieldByName(QStringLiteral("nqtde")).AsFloat(), 10);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { H("NUMERO").SetAsInteger(701); },
                                                           QString::fromUtf8("Não é possível carregar mais de um pedido.")));
    EXPECT_EQ(H("PEDIDO_ID").AsInteger(), 700);
    EXPECT_EQ(Venda().Itens().RecordCount(), 1);
}

// Another station changed the order after it was loaded: the invoicing fails
// and, the save's transaction rolled back, the order is as it was.
TEST_F(TVendaTest, AnOrderChangedElsewhereIsNotInvoiced) {
    Carregar(700);
    Executar(QStringLiteral("update pedidos set observacao = 'MUDOU', modify = modify + 1 where id = 700"));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>(
        [&] { Venda().FaturarPedido(); },
        QString::fromUtf8("Não foi possível faturar. Provavelmente o pedido foi modificado. Recarregue-o e tente "
                          "novamente.")));
    Venda().FSessao->Rollback();
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || modify from pedidos where id = 700")), QStringLiteral("F1"));
    EXPECT_EQ(Valor(QStringLiteral("select quant_atend from itemspedido where pedido_id = 700")).toDouble(), 0);

    // Unchanged, it is invoiced once and its lines served.
    Venda().CancelarAlteracoes();
    Carregar(701);
    Venda().FaturarPedido();
    EXPECT_EQ(NaVenda(QStringLiteral("select lfaturado || modify from pedidos where id = 701")), QStringLiteral("T1"));
    EXPECT_EQ(NaVenda(QStringLiteral("select cast(quant_atend as integer) from itemspedido where pedido_id = 701")),
              QStringLiteral("10"));
    EXPECT_EQ(NaVenda(QStringLiteral("select observacoes from pedidos_hist where pedido_id = 701")),
              QStringLiteral("PEDIDO FATURADO"));
    Venda().FSessao->Rollback();
}

// The ST total rides on the order's payment "07", or is one of its own.
TEST_F(TVendaTest, TheSTTotalRidesOnThePaymentOfKind07) {
    const struct {
        double ST;
        std::initializer_list<std::pair<const char*, double>> Pedido;
        const char* Nota;
    } casos[] = {
        {12.34, {{"07", 100}}, "07|112,34"},
        {12.34, {{"01", 50}}, "01|50;07|12,34"},
        {0, {{"01", 50}, {"07", 20}}, "01|50;07|20"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ST);
        Executar(QStringLiteral("delete from pedidos_pgtos where pedido_id = 700"));
        for (const auto& [meio, valor] : c.Pedido)
            Executar(QStringLiteral("insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (700, :m, "
                                    ":v, '1')"),
                     {{QStringLiteral("m"), QLatin1String(meio)}, {QStringLiteral("v"), valor}});
        const int id = Carregar(700);
        H("VR_ICMS_SUBST").SetAsCurrency(Currency(c.ST));
        Venda().CopiarPagamentosPedido(id);
        EXPECT_EQ(NaVenda(QStringLiteral("select pgto_id, valor from notas_pgtos where nota_id = %1 order by pgto_id").arg(id)),
                  QLatin1String(c.Nota));
        Venda().FSessao->Rollback();
        Venda().CancelarAlteracoes();
    }
}

// The ST instalment, receivable and payable fall due on the N-th day from
// today moved past weekends and holidays (today is Sunday 13/12/2026); the
// payable names its note, to go with it should SEFAZ not authorise it.
TEST_F(TVendaTest, TheSTTitlesFallDueOnABusinessDay) {
    ASSERT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy ddd"), Now()), QStringLiteral("13/12/2026 dom"));
    NovoFornecedor(90, QStringLiteral("SEFAZ SP"));
    Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data) values (1, '1', 'FERIADO', "
                            "'2026-12-15')"));
    const struct {
        int Dias;
        const char* Vencimento;
    } casos[] = {{0, "14/12/2026"}, {1, "14/12/2026"}, {2, "16/12/2026"}, {10, "23/12/2026"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        Parametro(QStringLiteral("fornecedor_padrao_dae_st = 90, dias_vencimento_dae_st = :d"),
                  {{QStringLiteral("d"), c.Dias}});
        const int id = Carregar(700);
        H("VR_ICMS_SUBST").SetAsCurrency(Currency(12.34));
        Venda().GerarTitulosICMSST(id);
        const QString v = QLatin1String(c.Vencimento);
        EXPECT_EQ(NaVenda(QStringLiteral("select documento, cast(datavencimento as date), valornominal from "
                                         "notas_cheques where nota_id = %1").arg(id)),
                  QStringLiteral("ST000000123/A|") + v + QStringLiteral("|12,34"));
        EXPECT_EQ(NaVenda(QStringLiteral("select documento, cast(data_vencto as date), valor_nominal, observacao from "
                                         "contasreceber where venda_id = %1").arg(id)),
                  QStringLiteral("ST000000123/A|") + v + QStringLiteral("|12,34|CR REF. ST NF No 000000123"));
        EXPECT_EQ(NaVenda(QStringLiteral("select documento, cast(data_vencto as date), valor_nominal, fornecedor_id, "
                                         "nota_id from contaspagar where documento = 'ST000000123'")),
                  QStringLiteral("ST000000123|") + v + QStringLiteral("|12,34|90|") + QString::number(id));
        Venda().FSessao->Rollback();
        Venda().CancelarAlteracoes();
    }
}

// Commissions credited to the seller's and the broker's accounts, each
// posting tied to its note (given back from it should SEFAZ not authorise it).
TEST_F(TVendaTest, TheSellerAndTheBrokerAreCreditedTheirCommissions) {
    Parametro(QStringLiteral("registrar_comissoes = 'T', gerar_comiss_sob_classe_prod = 'F', ncomisspzo = 0.5, "
                             "ncomissvst = 0.2"));
    const struct {
        int Pedido;
        double PercVendedor;
        const char* Vendedor;  // the seller's account history
        const char* Corretor;  // the broker's
        const char* NotaComissao;
    } casos[] = {
        {700, 2.5, "CMS NF 001/000000123 (% VND: 2,50%, BC: 2,50), Cliente: 000001-MARIA DA SILVA|2,5", "", "2,5"},
        // A seller at 0 % is credited nothing and the note keeps its value.
        {700, 0, "", "", "0"},
        // A broker gets his own commission and the global one (cash: no titles).
        {701, 0, "",
         "CMS NF 001/000000123 (% COR: 1,00%, BC: 1,00), Cliente: 000001-MARIA DA SILVA|1;"
         "CMS NF 001/000000123 (% GBL: 0,20%, BC: 0,20), Cliente: 000001-MARIA DA SILVA|0,2",
         "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.PercVendedor);
        Executar(QStringLiteral("update vendedores set ncomissao = :p where acodvendedor = 10"),
                 {{QStringLiteral("p"), c.PercVendedor}});
        const int id = Carregar(c.Pedido);
        H("VALOR_CONTABIL").SetAsCurrency(Currency(100));
        Venda().RegistrarComissoes(id);
        auto historico = [&](int Conta) {
            return NaVenda(QStringLiteral("select descricao, valor from historicocontas where conta_id = %1 order by id")
                               .arg(Conta));
        };
        EXPECT_EQ(historico(610), QLatin1String(c.Vendedor));
        EXPECT_EQ(historico(611), QLatin1String(c.Corretor));
        EXPECT_EQ(NaVenda(QStringLiteral("select count(*) from historicocontas where conta_id in (610, 611) and "
                                         "nota_id is distinct from %1")
                              .arg(id)),
                  QStringLiteral("0"));
        EXPECT_EQ(NaVenda(QStringLiteral("select nvalorcomissao from notas where id = %1").arg(id)),
                  QLatin1String(c.NotaComissao));
        Venda().FSessao->Rollback();
        Venda().CancelarAlteracoes();
    }
}

// Commissions by product class on a note of no value: no percentage to
// compute, nothing credited, the save goes on.
TEST_F(TVendaTest, AClassCommissionOnANoteOfNoValueCreditsNothing) {
    Parametro(QStringLiteral("registrar_comissoes = 'T', gerar_comiss_sob_classe_prod = 'T'"));
    Executar(QStringLiteral("update vendedores set ncomissao = 0 where acodvendedor = 10"));
    const int id = Carregar(700);
    H("VALOR_CONTABIL").SetAsCurrency(Currency());
    Venda().RegistrarComissoes(id);
    EXPECT_EQ(NaVenda(QStringLiteral("select count(*) from historicocontas where conta_id = 610")), QStringLiteral("0"));
    Venda().FSessao->Rollback();
}


// The product of order 700 under an NCM the tax-burden table does not have;
// the same code in the other company keeps a valid one.
class TNCMInvalidoTest : public TVendaTest {
protected:
    TNCMInvalidoTest() {
        Executar(QStringLiteral("update produtos set areferencia = 'PZ-6', adescricao = 'PARAFUSO M6 ZINCADO', "
                                "class_fiscal = '73189999' where acodproduto = '0001' and acodempresa = '1'"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("adescricao"), QStringLiteral("OUTRA EMPRESA")},
                                             {QStringLiteral("class_fiscal"), QStringLiteral("73181500")}});
    }
    // The dialog's grid, row by row, its cells joined by "|".
    static QStringList Linhas(TDBGrid& Grade) {
        QStringList linhas;
        for (int r = 0; r < Grade.model()->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < Grade.model()->columnCount(); ++k)
                c << Grade.model()->index(r, k).data().toString().trimmed();
            linhas << c.join(u'|');
        }
        return linhas;
    }
};

// The file chooser answers every save with Nome.
class TSalvarComo : public IFileDialogs {
public:
    explicit TSalvarComo(QString Nome) : FNome(std::move(Nome)) { FAnterior = TServicos::SetArquivos(this); }
    ~TSalvarComo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return FNome; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }

private:
    QString FNome;
    IFileDialogs* FAnterior = nullptr;
};

// Loading the order shows its line of an invalid NCM; Enter does nothing
// until the warning is ticked. Esc gives the order up (the number cleared,
// nothing loaded); ticked and Enter, the order loads.
TEST_F(TNCMInvalidoTest, TheOrderLoadsOnlyOnceTheWarningIsTickedAndOk) {
    for (const Qt::Key fim : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(fim == Qt::Key_Escape ? "Esc" : "Enter");
        QdTeste::TModalRoteirizado modal;
        int resultado = mrNone;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgListagemItensPedidoNCMInvalidos&>(F);
            QdTeste::Ativar(&F);
            EXPECT_EQ(F.Caption(), QString::fromUtf8("Produtos com classificação fiscal inválida"));
            EXPECT_EQ(Linhas(*d.dbgItens), QStringList{QStringLiteral("0001|PZ-6|PARAFUSO M6 ZINCADO|73189999")});
            EXPECT_FALSE(d.btnOk->isEnabled());
            // Enter before the box is ticked leaves the dialog open.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(F.ModalResult(), mrNone);
            if (fim == Qt::Key_Return) {
                d.chkCiente->setFocus();
                QTest::keyClick(d.chkCiente, Qt::Key_Space);
                EXPECT_TRUE(d.chkCiente->isChecked());
                EXPECT_TRUE(d.btnOk->isEnabled());
                FotografarWidget(F, QStringLiteral("frmDlgListagemItensPedidoNCMInvalidos"));
            }
            QTest::keyClick(QApplication::focusWidget(), fim);
            resultado = F.ModalResult();
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        try {
            H("NUMERO").SetAsInteger(700);
        } catch (const EAbort&) {
        }
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        if (fim == Qt::Key_Escape) {
            EXPECT_TRUE(H("NUMERO").IsNull());
            EXPECT_TRUE(H("PEDIDO_ID").IsNull());
            EXPECT_EQ(Venda().Itens().RecordCount(), 0);
        } else {
            EXPECT_EQ(H("PEDIDO_ID").AsInteger(), 700);
            EXPECT_EQ(Venda().Itens().RecordCount(), 1);
        }
    }
}

// "Exportar" writes the list in the format picked; the CSV read back holds
// the titles and the product's fields as registered.
TEST_F(TNCMInvalidoTest, ExportarWritesTheListToTheFilePicked) {
    TFormPtr<TfrmDlgListagemItensPedidoNCMInvalidos> d(TForm::Create<TfrmDlgListagemItensPedidoNCMInvalidos>());
    ASSERT_TRUE(d->Abrir(700));
    d->Show();
    EXPECT_EQ(d->btnAjuda->Caption(), QStringLiteral("Exportar"));
    QdTeste::TPastaTemporaria pasta;
    TSalvarComo salvar(pasta.Arquivo(QStringLiteral("ncm.csv")));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto* lista = F.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
        if (!lista) return int(mrCancel);
        lista->setCurrentItem(lista->findItems(QStringLiteral("CSV (Comma delimited)"), Qt::MatchExactly).value(0));
        return int(mrOk);
    });
    QTest::mouseClick(d->btnAjuda, Qt::LeftButton);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(d->ModalResult(), mrNone);
    const QStringList linhas = QString::fromUtf8(QdTeste::LerArquivo(pasta.Arquivo(QStringLiteral("ncm.csv"))))
                                   .split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << linhas.join(u'\n').toStdString();
    EXPECT_EQ(linhas[0].split(u';'),
              (QStringList{QString::fromUtf8("Código"), QString::fromUtf8("Referência"), QString::fromUtf8("Descrição"),
                           QStringLiteral("Código NCM")}));
    QStringList campos = linhas[1].split(u';');
    for (QString& c : campos) c = c.trimmed();
    EXPECT_EQ(campos, (QStringList{QStringLiteral("0001"), QStringLiteral("PZ-6"), QStringLiteral("PARAFUSO M6 ZINCADO"),
                                   QStringLiteral("73189999")}));
}

// An NCM the table has asks nothing.
TEST_F(TVendaTest, AnOrderOfValidNCMsShowsNoList) {
    QdTeste::TModalRoteirizado modal;
    EXPECT_TRUE(TfrmDlgListagemItensPedidoNCMInvalidos::Confirmar(700));
    EXPECT_EQ(modal.Executados(), 0);
    TFormPtr<TfrmDlgListagemItensPedidoNCMInvalidos> d(TForm::Create<TfrmDlgListagemItensPedidoNCMInvalidos>());
    EXPECT_FALSE(d->Abrir(700));
}

}  // namespace tst_fmCustomEmiNotaFiscalSaiVenda_impl
