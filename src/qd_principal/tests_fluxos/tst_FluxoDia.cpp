// The README's "a shop's day", followed step by step in its order on the demo
// as run.sh ships it (only the fake SEFAZ, its certificate and the temporary
// folders are the test's): the administrator logs on by the keyboard alone,
// sells at the counter by the demo's barcode (its note numbered past the
// demo's own, with no numbering set by hand), invoices order 16100, takes back Maria's
// paint of NF-e 2881, brings a supplier's XML in, settles receivable 000102
// into the shop's cash, invoices DAV 16105 and sends its boleto to the bank,
// pays bill 60445 from the Banco do Brasil account, reads the bank's return
// file the demo ships and sends a correction letter of the counter sale's
// note. Each step ends as the user sees it end: the note authorised and its
// DANFE printed, the return's NF-e and voucher, the goods in stock, the
// titles settled, the boleto's PDF and the remittance file, the letter
// registered at SEFAZ.
#include "FluxoSefaz.h"

#include <dmConfig.h>
#include <fmCartaCorrecao.h>
#include <fmConPagamentos.h>
#include <fmConRecebimentos.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgPropPagamento.h>
#include <fmDlgPropRecebimento.h>
#include <fmDlgTexto.h>
#include <fmEmiNFeSaiVendaSemPedido.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace tst_FluxoDia_impl {

class TFluxoDiaTest : public TFluxoSefaz {
protected:
    TFluxoDiaTest() : TFluxoSefaz("dia") {
        // The station as run.sh writes it: it reads barcodes (the emission
        // tests' station types codes only).
        GetLocalConfig().Arquivo().DeleteKey(QStringLiteral("Dispositivos"), QStringLiteral("UsarCodBarras"));
    }
    // The keys of the company's authorised NF-e.
    QStringList Chaves() {
        return Linhas(QStringLiteral("select chave_acesso from notas where acodempresa = '1' and modelo = '55' and "
                                     "astatus = 'E' and chave_acesso is not null"))
            .split(u';', Qt::SkipEmptyParts);
    }
};

TEST_F(TFluxoDiaTest, TheReadmesDayEndsAtEveryStep) {
    ASSERT_TRUE(EntrarPorTeclas(QStringLiteral("0"), QStringLiteral("admin")));
    Passo(QStringLiteral("janela_principal"));
    const QStringList chavesAntes = Chaves();

    // The greatest number the demo's own NF-e use in series 1: the day's first
    // note takes the next, as a shop's counter would give it.
    const int maiorDaSerie = Linhas(QStringLiteral("select max(documento) from notas where modelo = '55' and "
                                                   "emitida = 'T' and trim(leading '0' from serie) = '1'"))
                                 .toInt();
    ASSERT_GT(maiorDaSerie, 18);

    // 1. A counter sale: Maria, the seller, the CFOP of goods whose ICMS was
    // withheld before; the barcode on the items' page (F8); the cash on the
    // payment page (F10) into the shop's cash box; "Gravar".
    auto* venda = Abrir<TfrmEmiNFeSaiVendaSemPedido>("actEmiNFeVendaSemPedido");
    ASSERT_TRUE(venda);
    Passo(QStringLiteral("venda_vazia"));
    ASSERT_NO_FATAL_FAILURE(CabecalhoDaVendaDeMaria(venda));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    ASSERT_EQ(venda->PageControl1->currentWidget(), venda->tsItens);
    venda->dbgItems->setFocus();
    QTest::keyClick(venda->dbgItems, Qt::Key_Down);
    ASSERT_EQ(venda->Itens().State(), dsInsert);
    Celula(venda->dbgItems, 0, QStringLiteral("7891151000017"));
    EXPECT_EQ(venda->Itens().FieldByName(QStringLiteral("acodproduto")).AsString().trimmed(), QStringLiteral("100001"));
    EXPECT_EQ(venda->Itens().FieldByName(QStringLiteral("descr_servico")).AsString().trimmed(),
              QStringLiteral("CHAVE DE FENDA 1/8\" X 4\""));
    Celula(venda->dbgItems, 3, QStringLiteral("1"));
    QTest::keyClick(venda->dbgItems, Qt::Key_Down);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("venda_item"));
    // The product's sale price, as the catalogue holds it.
    const QString preco = Linhas(QStringLiteral("select cast(nprecovenda * 100 as integer) from produtos where "
                                                "acodempresa = '1' and acodbarras = '7891151000017'"));
    const Currency total = venda->Dados().FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    EXPECT_EQ(total, Currency::FromUnits(preco.toLongLong() * 100));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_EQ(venda->PageControl1->currentWidget(), venda->tbsContasReceber);
    Escolher(venda->dlcbFormaPgto, QStringLiteral("DINHEIRO"));
    Digitar(venda->edtValorPgto, QStringLiteral("%1,%2").arg(preco.toLongLong() / 100).arg(preco.toLongLong() % 100, 2, 10, QChar(u'0')));
    Clicar(venda->btnLancarPgto);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(venda->edtVrRestantePgto->text(), QStringLiteral("0,00"));
    Escolher(venda->dlcbContas, QStringLiteral("CAIXA DA LOJA"));
    Passo(QStringLiteral("venda_pagamento"));
    Caixas.Limpar();
    QFile::remove(Estacao.Pdf());
    Clicar(venda->MainToolBar, venda->actEmitir);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"))
        << Estacao.Sefaz.Log().toStdString();
    Passo(QStringLiteral("venda_gravada"));
    const QStringList chavesVenda = Chaves();
    ASSERT_EQ(chavesVenda.size(), chavesAntes.size() + 1) << Estacao.Sefaz.Log().toStdString();
    QString chaveVenda;
    for (const QString& c : chavesVenda)
        if (!chavesAntes.contains(c)) chaveVenda = c.trimmed();
    // The next number of series 1 (the key's digits 23 to 34).
    EXPECT_EQ(chaveVenda.mid(22, 3) + u'|' + chaveVenda.mid(25, 9),
              QStringLiteral("001|%1").arg(maiorDaSerie + 1, 9, 10, QChar(u'0')));
    EXPECT_EQ(Linhas(QStringLiteral("select list(trim(i.acodproduto)) from notas_items i join notas n on n.id = "
                                    "i.nota_id where n.chave_acesso = :c"),
                     {{QStringLiteral("c"), chaveVenda}}),
              QStringLiteral("100001"));
    // Its DANFE, printed with the note's key in groups of four.
    ASSERT_TRUE(QFile::exists(Estacao.Pdf()));
    PassoPdf(QStringLiteral("venda_danfe"), Estacao.Pdf());
    EXPECT_TRUE(Estacao.TextoPdf().remove(u' ').contains(chaveVenda)) << Estacao.TextoPdf().toStdString();
    Caixas.Limpar();

    // 2. An order invoiced: 16100.
    QFile::remove(Estacao.Pdf());
    ASSERT_GT(Faturar(QStringLiteral("16100"), 2), 0);
    EXPECT_TRUE(QFile::exists(Estacao.Pdf()));

    // 3. A return: Maria, reason 02, her NF-e 2881, Gravar.
    auto* devolucao = Abrir<TfrmLanDevolucaoVenda>("actAbrirLanDevolucaoVenda");
    ASSERT_TRUE(devolucao);
    Cliente(*devolucao);
    Caixas.Limpar();
    Pesquisar(*devolucao, QStringLiteral("2881"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(devolucao->dbgNotasItems->model()->rowCount(), 1);
    QTest::mouseClick(devolucao->btnAdicionarTodos, Qt::LeftButton);
    ASSERT_EQ(devolucao->Itens().size(), 1);
    Passo(QStringLiteral("devolucao"));
    {
        QdTeste::TModalRoteirizado modal;
        QdTeste::TShellRoteirizado shell;
        GravarComComprovantePdf(*devolucao, modal);
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"))
            << Estacao.Sefaz.Log().toStdString();
        // The return's NF-e authorised, and her voucher's PDF opened.
        EXPECT_EQ(Linhas(QStringLiteral("select n.astatus || ':' || char_length(trim(n.chave_acesso)) from devolucoes "
                                        "d join notas n on n.id = d.nota_id where d.acodempresa = '1' and exists "
                                        "(select 1 from devolucoes_items i where i.devolucao_id = d.id and "
                                        "i.nota_id = 28801)")),
                  QStringLiteral("E:44"));
        ASSERT_EQ(shell.Abertos.size(), 1);
        PassoPdf(QStringLiteral("comprovante_pdf"), shell.Abertos[0]);
        const QString voucher = QdTeste::TextoDoPdf(shell.Abertos[0]);
        EXPECT_TRUE(voucher.contains(QStringLiteral("MARIA APARECIDA DOS SANTOS"))) << voucher.toStdString();
        EXPECT_TRUE(voucher.contains(QStringLiteral("150,00"))) << voucher.toStdString();
    }
    Passo(QStringLiteral("devolucao_gravada"));
    Caixas.Limpar();

    // 4. Goods in: DISPAFER's XML on the purchase NF-e screen, tied to
    // purchase order 1871; the pliers come into stock, the order is served.
    {
        const QString estoque = QStringLiteral("select cast(sum(nestoqatual) as integer) from produtos_estoque where "
                                               "acodempresa = '1' and acodproduto = '100010' and setor_id = 1");
        const int antes = Linhas(estoque).toInt();
        auto* entrada = ImportarXmlDoFornecedor();
        ASSERT_TRUE(entrada);
        GravarEntrada(entrada);
        EXPECT_EQ(Linhas(estoque).toInt(), antes + 12);
        EXPECT_EQ(Linhas(QStringLiteral("select status from pedidos where id = 18701")), QStringLiteral("B"));
        EXPECT_EQ(Linhas(QStringLiteral("select documento || '/' || desdobramento || '/' || valor_nominal from "
                                        "contaspagar where fornecedor_id = 1 and documento = '4568' and acodempresa = "
                                        "'1' order by data_vencto")),
                  QStringLiteral("4568/001/128.00;4568/002/128.00"));
        Caixas.Limpar();
    }

    // 5. A receivable settled: 000102, "Baixar (Ctrl-B)" into the shop's cash.
    const QString caixa = QStringLiteral("CAIXA DA LOJA");
    const qint64 caixaAntes = Saldo(caixa);
    auto* receber = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
    ASSERT_TRUE(receber);
    SoPeloDocumento({receber->chkDataIni, receber->chkDataFin}, receber->chkDocumento);
    Escolher(receber->cboTipoDocumento, receber->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
    Digitar(receber->edtDocAPesq, QStringLiteral("000102"));
    Clicar(receber->btnPesquisar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(receber->ztQuery1.RecordCount(), 1);
    const int aReceber = receber->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    {
        QdTeste::TModalRoteirizado baixa;
        baixa.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgPropRecebimento&>(F);
            if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_B,
                            Qt::ControlModifier);
            Escolher(d.dlcbContas, caixa);
            Sair(d.dlcbContas);
            Passo(QStringLiteral("recebimento"), F);
            QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return int(d.ModalResult());
        });
        AbrirTitulo(receber->dbgResultados);
        ASSERT_EQ(baixa.Executados(), 1);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer) from contasreceber where id = :id"),
                     {{QStringLiteral("id"), aReceber}}),
              QStringLiteral("B:8000"));
    EXPECT_EQ(Saldo(caixa), caixaAntes + 8000);
    Passo(QStringLiteral("recebimento_baixado"));

    // 6. A boleto and its remittance: DAV 16105, settled on a Banco do Brasil
    // boleto, invoiced; on "Consulta de Contas a Receber" its title by its
    // document, "Emitir boleto" to a PDF, then the title marked and sent in
    // the agent's remittance file.
    {
        const int nota = Faturar(QStringLiteral("16105"), 2);
        ASSERT_GT(nota, 0);
        auto* console = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
        ASSERT_TRUE(console);
        SoPeloDocumento({console->chkDataIni, console->chkDataFin}, console->chkDocumento);
        Escolher(console->cboTipoDocumento, console->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
        Digitar(console->edtDocAPesq, QStringLiteral("DAV16105"));
        Clicar(console->btnPesquisar);
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
        EXPECT_EQ(console->ztQuery1.FieldByName(QStringLiteral("VENDA_ID")).AsInteger(), nota);
        const QString pdf = EmitirBoleto(console, Pasta.Arquivo(QStringLiteral("boletos")));
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_TRUE(QdTeste::TextoDoPdf(pdf).contains(QStringLiteral("293,40")));
        const QString remessa = GerarRemessa(console, Pasta.Arquivo(QStringLiteral("remessas")));
        ASSERT_FALSE(remessa.isEmpty());
        // FEBRABAN's CNAB 240: the title is segment P (own number at 38, due
        // date at 78, value at 86).
        QStringList titulos;
        for (const QString& r :
             QString::fromLatin1(QdTeste::LerArquivo(remessa)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (r.size() == 240 && r.mid(7, 1) == u'3' && r.mid(13, 1) == u'P')
                titulos << QStringLiteral("%1|%2|%3").arg(r.mid(37, 20).trimmed(), r.mid(77, 8), r.mid(85, 15));
        EXPECT_EQ(titulos, QStringList{QStringLiteral("12345670000001802|12012027|000000000029340")});
        EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contasreceber where documento = 'DAV16105' and "
                                        "arq_remessa is not null")),
                  QStringLiteral("1"));
        Caixas.Limpar();
    }

    // 7. A bill paid: 60445, "Baixar (Ctrl-B)" from the Banco do Brasil account.
    const QString banco = QStringLiteral("BANCO DO BRASIL C/C 12345-6");
    const qint64 bancoAntes = Saldo(banco);
    auto* pagar = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
    ASSERT_TRUE(pagar);
    SoPeloDocumento({pagar->chkDataIni, pagar->chkDataFin, pagar->chkStatus}, pagar->chkDocumento);
    Digitar(pagar->edtDocAPesq, QStringLiteral("60445"));
    Clicar(pagar->btnPesquisar);
    ASSERT_EQ(pagar->ztQuery1.RecordCount(), 1);
    const int aPagar = pagar->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    {
        QdTeste::TModalRoteirizado pagamento;
        pagamento.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
            if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_B,
                            Qt::ControlModifier);
            Escolher(d.dlcbContas, banco);
            Sair(d.dlcbContas);
            Passo(QStringLiteral("pagamento"), F);
            QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return int(d.ModalResult());
        });
        AbrirTitulo(pagar->dbgResultados);
        ASSERT_EQ(pagamento.Executados(), 1);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer) from contaspagar where id = :id"),
                     {{QStringLiteral("id"), aPagar}}),
              QStringLiteral("B:198000"));
    EXPECT_EQ(Saldo(banco), bancoAntes - 198000);
    Passo(QStringLiteral("pagamento_baixado"));

    // 8. The bank's return: the three boletos of own numbers 18101 to 18103,
    // paid 512,50, 320,00 and 281,00 less the bank's 3,50 each.
    const QString arquivo = qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/retorno-bb-cnab240.ret");
    const QString log = LerRetorno(arquivo, banco);
    EXPECT_EQ(log.count(QString::fromUtf8("Título baixado com sucesso")), 3) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Arquivo lido com sucesso"))) << log.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select documento, status, cast(valor_pago * 100 as integer) from contasreceber "
                                    "where id between 28701 and 28703 order by id")),
              QStringLiteral("28701:B:51250;28702:B:32000;28703:B:28100"));
    EXPECT_EQ(Saldo(banco), bancoAntes - 198000 + 110300);
    // A file is read once.
    LerRetorno(arquivo, banco);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QString::fromUtf8("já processado"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Saldo(banco), bancoAntes - 198000 + 110300);
    Caixas.Limpar();

    // 9. A correction letter of the counter sale's note: its key typed, the
    // correction written with "Incluir", sent with "Registrar".
    const QString correcao = QStringLiteral("Quantidade de volumes: 1 caixa");
    QdTeste::TModalRoteirizado carta;
    carta.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmCartaCorrecao&>(F);
        Digitar(d.edtChaveAcesso, chaveVenda);
        Sair(d.edtChaveAcesso);
        EXPECT_TRUE(d.NotaCarregada()) << Caixas.Ultima().Texto.toStdString();
        Passo(QStringLiteral("carta_nota"), F);
        QTest::mouseClick(d.findChild<QToolButton*>(QStringLiteral("btnIncluir")), Qt::LeftButton);
        Passo(QStringLiteral("carta_escrita"), F);
        Caixas.Limpar();
        QTest::mouseClick(d.findChild<QToolButton*>(QStringLiteral("btnRegistrar")), Qt::LeftButton);
        Passo(QStringLiteral("carta_registrada"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnCancela")), Qt::LeftButton);
        return int(mrCancel);
    });
    carta.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgTexto&>(F);
        d.memTexto->setFocus();
        QTest::keyClicks(d.memTexto, correcao);
        Passo(QStringLiteral("carta_texto"), F);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        return int(d.ModalResult());
    });
    EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actCartaCorrecao"))->Execute());
    EXPECT_EQ(carta.Executados(), 2);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Processo finalizado")) << Estacao.Sefaz.Log().toStdString();
    const QList<fb::Row> evento = Consultar(
        QStringLiteral("select e.astatus, e.correcao, e.protocolo, e.aut_xml from notas_eventos e join notas n on n.id "
                       "= e.nota_id where n.chave_acesso = :c and e.tipo_evento = '110110'"),
        {{QStringLiteral("c"), chaveVenda}});
    ASSERT_EQ(evento.size(), 1);
    EXPECT_EQ(evento[0][0].toString(), QStringLiteral("R"));
    EXPECT_EQ(evento[0][1].toString(), correcao);
    EXPECT_EQ(evento[0][2].toString().trimmed().size(), 15);
    // SEFAZ's answer registers the event (135) of the note's key.
    const QString resposta = evento[0][3].toString();
    EXPECT_TRUE(resposta.contains(QStringLiteral("<cStat>135</cStat>"))) << resposta.toStdString();
    EXPECT_TRUE(resposta.contains(QStringLiteral("<chNFe>") + chaveVenda + QStringLiteral("</chNFe>")))
        << resposta.toStdString();
}

}  // namespace tst_FluxoDia_impl
