// A sales return, as the shop's counter makes it: Maria brings back the paint
// of her NF-e 2881, paid 49,99 in cash and 100,01 on her credit card. The
// administrator opens the return screen from the menu, types her CPF, picks
// the reason, finds the note by its number, moves its line into the return
// and clicks Gravar; the fake SEFAZ authorises the return NF-e, the voucher
// goes to a PDF, and the paint is back in stock with the whole 150,00 as
// Maria's credit, the cash's share of it refundable.
#include "FluxoSefaz.h"

#include <QRPreview.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <dmUsuarios.h>
#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmDlgManCredito.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>
#include <dmNotas.h>
#include <fmEmiNFeSaiVenda.h>
#include <fmLanDevolucaoVenda.h>
#include <uCreditos.h>
#include <uFichaKardex.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <DBGrids.h>
#include <QToolButton>

namespace tst_FluxoDevolucao_impl {

// The file chooser answers every save with Nome.
class TSalvarComo : public IFileDialogs {
public:
    explicit TSalvarComo(QString Nome) : FNome(std::move(Nome)) { FAnterior = TServicos::SetArquivos(this); }
    ~TSalvarComo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return FNome; }
    QString SalvarArquivoComFiltro(const QString&, const QString&, const QString& Filtro,
                                   QString& FiltroEscolhido) override {
        FiltroEscolhido = Filtro.split(QStringLiteral(";;")).value(0);
        return FNome;
    }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }

private:
    QString FNome;
    IFileDialogs* FAnterior = nullptr;
};

class TFluxoDevolucao : public TFluxoSefaz {
protected:
    TFluxoDevolucao() : TFluxoSefaz("devolucao") {}

    // Maria's store credit: its balance and refundable part, as stored.
    std::pair<qint64, qint64> Credito() {
        const QList<fb::Row> c = Consultar(
            QStringLiteral("select cast(vr_saldo * 100 as bigint), cast(vr_ressarcivel * 100 as bigint) from creditos "
                           "where cpf_cnpj = '52998224725'"));
        return c.isEmpty() ? std::pair<qint64, qint64>{0, 0}
                           : std::pair<qint64, qint64>{c[0][0].toLongLong(), c[0][1].toLongLong()};
    }
};

// The line of the grid's viewport at Linha, picked with the mouse and its
// context menu's entry Legenda clicked, as the user reaches the line's
// product actions.
// Where the grid shows Campo of row Linha (an invalid index when hidden).
QModelIndex CelulaDa(TDBGrid* Grade, int Linha, const QString& Campo) {
    for (int c = 0; c < Grade->model()->columnCount(); ++c)
        if (Grade->Model().ColumnAt(c)->FieldName() == Campo) return Grade->model()->index(Linha, c);
    return {};
}
QString TextoDa(TDBGrid* Grade, int Linha, const QString& Campo) { return CelulaDa(Grade, Linha, Campo).data().toString(); }
// The footer under a column of the return's grid.
QString Rodape(TfrmLanDevolucaoVenda& Tela, int Coluna) {
    TColumns& c = Tela.dbgItems->Columns();
    return Tela.dbgItems->TextoRodape(c[c.IndexOf(TfrmLanDevolucaoVenda::CampoItens(Coluna))]);
}

void MenuDaLinha(TDBGrid* Grade, int Linha, const QString& Legenda) {
    const QRect onde = Grade->visualRect(CelulaDa(Grade, Linha, QStringLiteral("ACODPRODUTO")));
    Grade->setFocus();
    QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, onde.center());
    bool clicado = false;
    QTimer::singleShot(200, Grade, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == Legenda) {
                clicado = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        menu->close();
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, onde.center(), Grade->viewport()->mapToGlobal(onde.center()));
    QApplication::sendEvent(Grade->viewport(), &evento);
    EXPECT_TRUE(clicado) << "the line's menu has no " << Legenda.toStdString();
}

// Text typed into the grid's cell as the user does: the cell clicked, F2,
// the text over the old one, Enter.
bool DigitarNaCelula(TDBGrid* Grade, int Linha, int Coluna, const QString& Texto) {
    const QModelIndex celula = CelulaDa(Grade, Linha, TfrmLanDevolucaoVenda::CampoItens(Coluna));
    if (!celula.isValid()) return false;
    Grade->scrollTo(celula);
    const QRect onde = Grade->visualRect(celula);
    Grade->setFocus();
    QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, onde.center());
    QTest::keyClick(Grade, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) return false;
    editor->selectAll();
    QTest::keyClicks(editor, Texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// The text of the first element Nome of Xml (without its tags).
QString Elemento(const QString& Xml, const QString& Nome) {
    const QRegularExpression e(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(Nome));
    return e.match(Xml).captured(1);
}

}  // namespace tst_FluxoDevolucao_impl

using namespace tst_FluxoDevolucao_impl;

TEST_F(TFluxoDevolucao, MariasPaintComesBackAsStockAReturnNFeAndHerWholeCredit) {
    const auto creditoAntes = Credito();
    const QString estoqueAntes =
        Linhas(QStringLiteral("select sum(nestoqatual) from produtos_estoque where acodempresa = '1' and acodproduto "
                              "= '900002'"));
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* tela = Abrir<TfrmLanDevolucaoVenda>("actAbrirLanDevolucaoVenda");
    ASSERT_TRUE(tela);
    Passo(QStringLiteral("tela_vazia"));
    Cliente(*tela);
    Caixas.Limpar();
    Pesquisar(*tela, QStringLiteral("2881"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(tela->dbgNotasItems->model()->rowCount(), 1);
    Passo(QStringLiteral("nota_encontrada"));
    // Her two payments, and which of them may be refunded in money.
    Aba(tela->pgcDocVenda, tela->dbgNotasPgtos);
    ASSERT_EQ(tela->dbgNotasPgtos->model()->rowCount(), 2);
    Passo(QStringLiteral("pagamentos"));
    Aba(tela->pgcDocVenda, tela->dbgNotasItems);
    QTest::mouseClick(tela->btnAdicionarTodos, Qt::LeftButton);
    ASSERT_EQ(tela->Itens().size(), 1);
    EXPECT_EQ(Rodape(*tela, TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("150,00"));
    EXPECT_EQ(Rodape(*tela, TfrmLanDevolucaoVenda::colRessarcivel), QStringLiteral("49,99"));
    EXPECT_EQ(Rodape(*tela, TfrmLanDevolucaoVenda::colNaoRessarcivel), QStringLiteral("100,01"));
    // A word for the note, typed on its page.
    Aba(tela->pgcGeral, tela->memObservacoes);
    tela->memObservacoes->setFocus();
    QTest::keyClicks(tela->memObservacoes, QStringLiteral("CLIENTE DESISTIU DA COR"));
    Passo(QStringLiteral("devolucao_digitada"));
    // The voucher and NF-e choices, as the company ships them.
    Aba(tela->pgcGeral, tela->chkImprimirSaldo);
    Passo(QStringLiteral("configuracoes"));
    const bool saldo = tela->chkImprimirSaldo->isChecked();
    const bool mascara = tela->chkMascararCPFCNPJ->isChecked();

    // Gravar: the voucher's destination is asked once the return is saved;
    // its PDF is written and the program opens it.
    QdTeste::TModalRoteirizado modal;
    QdTeste::TShellRoteirizado shell;
    GravarComComprovantePdf(*tela, modal);
    EXPECT_EQ(modal.Executados(), 1) << Caixas.Ultima().Texto.toStdString();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"))
        << Caixas.Ultima().Texto.toStdString() << "\n" << Estacao.Sefaz.Log().toStdString();
    Passo(QStringLiteral("gravada"));
    EXPECT_TRUE(tela->Itens().isEmpty());
    EXPECT_TRUE(tela->lblSituacao->text().startsWith(QStringLiteral("Devolução "))) << tela->lblSituacao->text().toStdString();

    // The return, settled by its authorised entry NF-e of the return's kind.
    const QList<fb::Row> devolucao = Consultar(
        QStringLiteral("select d.id, d.nota_id, d.status, n.tipo, n.fin_nfe, n.astatus, tn.atipo, n.chave_acesso from "
                       "devolucoes d join notas n on (n.id = d.nota_id) join tipos_nota tn on (tn.id = "
                       "n.tipo_nota_id) where d.acodempresa = '1' and d.cliente_id = 2 and exists (select 1 from "
                       "devolucoes_items i where i.devolucao_id = d.id and i.nota_id = 28801)"));
    ASSERT_EQ(devolucao.size(), 1) << Estacao.Sefaz.Log().toStdString();
    const int id = devolucao[0][0].toInt();
    const int nota = devolucao[0][1].toInt();
    EXPECT_EQ(QStringList({devolucao[0][2].toString().trimmed(), devolucao[0][3].toString().trimmed(),
                           devolucao[0][4].toString().trimmed(), devolucao[0][5].toString().trimmed(),
                           devolucao[0][6].toString().trimmed()})
                  .join(u':'),
              QStringLiteral("B:E:4:E:03"));
    EXPECT_EQ(devolucao[0][7].toString().trimmed().size(), 44);
    // It refers to the note sold, whose line is now returned whole.
    EXPECT_EQ(Linhas(QStringLiteral("select chave_acesso from notas_ref where nota_id = :n"), {{QStringLiteral("n"), nota}}),
              QStringLiteral("35261211222333000181550010000028811000028811"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(qtde_dev as integer) from notas_items where nota_id = 28801")),
              QStringLiteral("1"));

    // The credit is the return's whole value, to the centavo, and its
    // refundable part what the sale took in refundable payments.
    EXPECT_EQ(Linhas(QStringLiteral("select cast(cast(sum(l.valor) as numeric(15,2)) as varchar(20)), "
                                    "cast(cast(sum(l.vr_ressarcivel) as numeric(15,2)) as varchar(20)) from "
                                    "creditos_lanc l where l.devolucao_id = :d"),
                     {{QStringLiteral("d"), id}}),
              Linhas(QStringLiteral("select cast(cast(sum(i.nsubtotal) as numeric(15,2)) as varchar(20)), (select "
                                    "cast(cast(sum(p.valor) as numeric(15,2)) as varchar(20)) from notas_pgtos p join "
                                    "formas_pgto f on (f.codigo = p.pgto_id) where p.nota_id = 28801 and (p.pgto_id = "
                                    "'00' or f.e_ressarcivel = 'T')) from devolucoes_items i where i.devolucao_id = :d"),
                     {{QStringLiteral("d"), id}}));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(cast(sum(l.valor) as numeric(15,2)) as varchar(20)) from "
                                    "creditos_lanc l where l.devolucao_id = :d"),
                     {{QStringLiteral("d"), id}}),
              QStringLiteral("150.00"));
    // Her balance grew by as much, in centavos.
    const auto creditoDepois = Credito();
    EXPECT_EQ(creditoDepois.first - creditoAntes.first, 15000);
    EXPECT_EQ(creditoDepois.second - creditoAntes.second, 4999);

    // The credit screen from the menu shows her balance as stored, and the
    // return's 150,00 among her movements.
    const QLocale real(QLocale::Portuguese, QLocale::Brazil);
    bool viu = false;
    modal.Esperar([&](TForm& F) {
        auto* d = dynamic_cast<TfrmDlgManCredito*>(&F);
        if (!d) return int(mrCancel);
        Digitar(d->edtCpfCnpj, QStringLiteral("52998224725"));
        Sair(d->edtCpfCnpj);
        EXPECT_EQ(d->edtSaldo->text(), real.toString(creditoDepois.first / 100.0, 'f', 2));
        EXPECT_EQ(d->edtSaldoRessarcivel->text(), real.toString(creditoDepois.second / 100.0, 'f', 2));
        QTest::mouseClick(d->btnPesquisar, Qt::LeftButton);
        QStringList linhas;
        for (d->cdsMovimentos.First(); !d->cdsMovimentos.Eof(); d->cdsMovimentos.Next())
            for (int c = 0; c < d->cdsMovimentos.FieldCount(); ++c) linhas << d->cdsMovimentos.Fields()[c].DisplayText();
        EXPECT_TRUE(linhas.contains(QStringLiteral("150,00"))) << linhas.join(u'|').toStdString();
        Passo(QStringLiteral("credito"), F);
        viu = true;
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManCreditos"))->Execute());
    EXPECT_TRUE(viu);

    // The voucher, in a PDF the program opened and named to the operator.
    ASSERT_EQ(shell.Abertos.size(), 1);
    const QString pdf = shell.Abertos[0];
    PassoPdf(QStringLiteral("comprovante_pdf"), pdf);
    const QString voucher = QdTeste::TextoDoPdf(pdf);
    for (const char* esperado : {"MARIA APARECIDA DOS SANTOS", "150,00"})
        EXPECT_TRUE(voucher.contains(QString::fromUtf8(esperado))) << esperado << "\n" << voucher.toStdString();
    EXPECT_EQ(voucher.contains(QStringLiteral("529.982.247-25")), !mascara) << voucher.toStdString();
    EXPECT_EQ(voucher.contains(QStringLiteral("529.***.***-25")), mascara) << voucher.toStdString();
    EXPECT_EQ(voucher.contains(QRegularExpression(QStringLiteral("Saldo\\s*:"))), saldo) << voucher.toStdString();

    // The paint is back in stock, and on its stock card as the return's note.
    const QString estoqueDepois =
        Linhas(QStringLiteral("select sum(nestoqatual) from produtos_estoque where acodempresa = '1' and acodproduto "
                              "= '900002'"));
    EXPECT_EQ(estoqueDepois.toDouble() - estoqueAntes.toDouble(), 1.0) << estoqueAntes.toStdString() << " -> "
                                                                        << estoqueDepois.toStdString();
    const QString linhaNota =
        Linhas(QStringLiteral("select id from notas_items where nota_id = :n"), {{QStringLiteral("n"), nota}});
    QStringList entradas;
    for (const TLinhaFichaKardex& l : TFichaKardex::Gerar(EncodeDate(2026, 12, 1), QStringLiteral("900002")))
        if (l.NotaItemId.toString() == linhaNota) entradas << QStringLiteral("%1 %2").arg(l.Descricao).arg(l.QtdEnt);
    ASSERT_EQ(entradas.size(), 1) << linhaNota.toStdString();
    EXPECT_TRUE(entradas[0].endsWith(QStringLiteral(" 1"))) << entradas[0].toStdString();

    // The audit of the product, from the line of the note searched again on
    // the blank return that follows: the return's entry is on it.
    Cliente(*tela);
    Caixas.Limpar();
    Pesquisar(*tela, QStringLiteral("2881"));
    ASSERT_EQ(tela->dbgNotasItems->model()->rowCount(), 1) << Caixas.Ultima().Texto.toStdString();
    const QString auditoria = Pasta.Arquivo(QStringLiteral("auditoria.pdf"));
    TSalvarComo salvar(auditoria);
    modal.Esperar([&](TForm& F) {
        auto* botao = F.findChild<QToolButton*>(QStringLiteral("tbSaveToFile"));
        if (!dynamic_cast<TfrmQRPreview*>(&F) || !botao) return int(mrCancel);
        Passo(QStringLiteral("auditoria"), F);
        QTest::mouseClick(botao, Qt::LeftButton);
        return int(mrCancel);
    });
    MenuDaLinha(tela->dbgNotasItems, 0, QStringLiteral("Auditoria do Produto"));
    ASSERT_TRUE(QFile::exists(auditoria)) << Caixas.Ultima().Texto.toStdString();
    PassoPdf(QStringLiteral("auditoria_pdf"), auditoria);
    const QString texto = QdTeste::TextoDoPdf(auditoria);
    EXPECT_TRUE(texto.contains(QStringLiteral("TINTA ACRILICA BRANCA 18L"))) << texto.toStdString();
    const QString numero = Linhas(QStringLiteral("select lpad(numero, 6, '0') from devolucoes where id = :d"),
                                  {{QStringLiteral("d"), id}});
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("MARIA APARECIDA DOS SANTOS\\s+1\\s+0\\s+\\d+.*DEV\\. No\\.: ") +
                                                  numero + QStringLiteral(", Vda: \\(NF-e-2881-1"))))
        << texto.toStdString();
}

// Maria's DAV 16100 is invoiced on the sale screen as an NF-e the fake SEFAZ
// authorises; she brings back 8 of its 20 screws. The return, typed by keys
// and clicks, is saved with a word on its line; its NF-e is authorised and
// follows the 2026 schemas with the product's NCM, the reason's CFOP and the
// sale's key; the credit is the screws' value to the centavo, and pays part
// of her next purchase at the register.
TEST_F(TFluxoDevolucao, PartOfAnInvoicedSaleComesBackOnAnAuthorisedNoteAndItsCreditPaysTheNextSale) {
    const auto creditoAntes = Credito();
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* venda = Abrir<TfrmEmiNFeSaiVenda>("actEmiNFeVenda");
    ASSERT_TRUE(venda);
    QLineEdit* pedido = Campo(venda, "edtNumPed");
    ASSERT_TRUE(pedido);
    Digitar(pedido, QStringLiteral("16100"));
    Sair(pedido);
    Clicar(venda->MainToolBar, venda->actEmitir);
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso")) << Estacao.Sefaz.Log().toStdString();
    Caixas.Limpar();
    const QList<fb::Row> vendida = Consultar(QStringLiteral(
        "select n.id, n.chave_acesso, n.num_protocolo from notas n join pedidos p on (p.id = n.pedido_id) where "
        "p.numero = 16100 and p.tipo = 'V' and p.acodempresa = '1' and n.modelo = '55' and n.astatus = 'E'"));
    ASSERT_EQ(vendida.size(), 1);
    const int notaVenda = vendida[0][0].toInt();
    const QString chaveVenda = vendida[0][1].toString().trimmed();
    ASSERT_EQ(chaveVenda.size(), 44);
    ASSERT_FALSE(vendida[0][2].toString().trimmed().isEmpty()) << "the sale's NF-e is not authorised";

    auto* tela = Abrir<TfrmLanDevolucaoVenda>("actAbrirLanDevolucaoVenda");
    ASSERT_TRUE(tela);
    Cliente(*tela);
    Caixas.Limpar();
    // The sale named by its key.
    Escolher(tela->cboModeloDocumento, QStringLiteral("Nota Fiscal Eletrônica (NF-e)"));
    Escolher(tela->cboCampoDocFiscal, QStringLiteral("Chave de acesso"));
    Digitar(tela->edtFiltroChaveAcesso, chaveVenda);
    QTest::mouseClick(tela->btnPesquisarCupom, Qt::LeftButton);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(tela->dbgNotasItems->model()->rowCount(), 2);
    int parafusos = -1;
    for (int r = 0; r < tela->dbgNotasItems->model()->rowCount(); ++r)
        if (TextoDa(tela->dbgNotasItems, r, QStringLiteral("ACODPRODUTO")) == QLatin1String("900001")) parafusos = r;
    ASSERT_GE(parafusos, 0);
    QTest::mouseClick(
        tela->dbgNotasItems->viewport(), Qt::LeftButton, {},
        tela->dbgNotasItems->visualRect(CelulaDa(tela->dbgNotasItems, parafusos, QStringLiteral("ACODPRODUTO"))).center());
    QTest::mouseClick(tela->btnAdicionar, Qt::LeftButton);
    ASSERT_EQ(tela->Itens().size(), 1) << Caixas.Ultima().Texto.toStdString();
    using F = TfrmLanDevolucaoVenda;
    ASSERT_TRUE(DigitarNaCelula(tela->dbgItems, 0, F::colDevolver, QStringLiteral("8")));
    ASSERT_TRUE(DigitarNaCelula(tela->dbgItems, 0, F::colObservacao, QStringLiteral("SOBRARAM NA OBRA")));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const auto celula = [&](int Coluna) { return TextoDa(tela->dbgItems, 0, F::CampoItens(Coluna)); };
    EXPECT_EQ(QStringList({celula(F::colVendida), celula(F::colDevolvida), celula(F::colDisponivel),
                           celula(F::colDevolver)}),
              QStringList({QStringLiteral("20,000"), QStringLiteral("0,000"), QStringLiteral("20,000"),
                           QStringLiteral("8,000")}));
    EXPECT_EQ(celula(F::colNomeVendedor), Linhas(QStringLiteral("select v.anome from notas n join vendedores v on "
                                                                "(v.acodvendedor = n.acodvendedor) where n.id = :n"),
                                                 {{QStringLiteral("n"), notaVenda}}));
    EXPECT_EQ(Rodape(*tela, F::colSubTotal), QStringLiteral("2,80"));
    EXPECT_EQ(Rodape(*tela, F::colRessarcivel), QStringLiteral("2,80"));
    EXPECT_EQ(Rodape(*tela, F::colNaoRessarcivel), QStringLiteral("0,00"));
    // The sale's date as the shop writes it, dd/mm/aaaa.
    const QList<fb::Row> dia = Consultar(QStringLiteral("select extract(day from dvenda), extract(month from dvenda), "
                                                        "extract(year from dvenda) from notas where id = :n"),
                                         {{QStringLiteral("n"), notaVenda}});
    EXPECT_EQ(celula(F::colEmissao), QStringLiteral("%1/%2/%3")
                                         .arg(dia[0][0].toInt(), 2, 10, QLatin1Char('0'))
                                         .arg(dia[0][1].toInt(), 2, 10, QLatin1Char('0'))
                                         .arg(dia[0][2].toInt()));
    EXPECT_EQ(celula(F::colChave), chaveVenda);
    tela->dbgItems->scrollTo(CelulaDa(tela->dbgItems, 0, F::CampoItens(F::colCodigo)));
    Passo(QStringLiteral("devolucao_parcial"));
    // The seller's, the broker's and the sale document's columns, scrolled to.
    tela->dbgItems->scrollTo(CelulaDa(tela->dbgItems, 0, F::CampoItens(F::colObservacao)));
    Passo(QStringLiteral("devolucao_parcial_documento"));
    tela->dbgItems->scrollTo(CelulaDa(tela->dbgItems, 0, F::CampoItens(F::colCodigo)));

    QdTeste::TModalRoteirizado modal;
    QdTeste::TShellRoteirizado shell;
    GravarComComprovantePdf(*tela, modal);
    EXPECT_EQ(modal.Executados(), 1) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"))
        << Caixas.Ultima().Texto.toStdString() << "\n" << Estacao.Sefaz.Log().toStdString();
    Passo(QStringLiteral("devolucao_parcial_gravada"));

    const QList<fb::Row> devolucao = Consultar(QStringLiteral(
        "select d.id, d.nota_id, d.status, n.num_protocolo, n.sestacao, i.observacoes from devolucoes d join notas n "
        "on (n.id = d.nota_id) join devolucoes_items i on (i.devolucao_id = d.id) where d.acodempresa = '1' and "
        "i.nota_id = :venda"),
        {{QStringLiteral("venda"), notaVenda}});
    ASSERT_EQ(devolucao.size(), 1) << Estacao.Sefaz.Log().toStdString();
    const int id = devolucao[0][0].toInt();
    const int nota = devolucao[0][1].toInt();
    EXPECT_EQ(devolucao[0][2].toString().trimmed(), QStringLiteral("B"));
    EXPECT_FALSE(devolucao[0][3].toString().trimmed().isEmpty()) << "the return's NF-e is not authorised";
    // The station that made the note, as the station's settings name it.
    EXPECT_EQ(devolucao[0][4].toInt(), GetLocalConfig().GetIdEstacao());
    EXPECT_EQ(devolucao[0][5].toString().trimmed(), QStringLiteral("SOBRARAM NA OBRA"));

    // The note as SEFAZ received it, against the schemas of 2026.
    const QString xml = TNotas::LerXmlNFe(nota).trimmed();
    const int ini = xml.indexOf(QStringLiteral("<NFe "));
    const int fim = xml.indexOf(QStringLiteral("</NFe>"));
    ASSERT_TRUE(ini >= 0 && fim > ini) << xml.toStdString();
    const QString nfe = xml.mid(ini, fim - ini + 6);
    TArquivoXml arquivo;
    arquivo.Carregar(nfe);
    arquivo.DefinirPastaSchemas(QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30"));
    QList<TErroEsquema> erros;
    QStringList queixas;
    const bool valida = arquivo.Validar(erros);
    for (const TErroEsquema& e : erros) queixas << e.Mensagem;
    EXPECT_TRUE(valida) << queixas.join(u'\n').toStdString();
    EXPECT_EQ(Elemento(nfe, QStringLiteral("finNFe")), QStringLiteral("4"));
    EXPECT_EQ(Elemento(nfe, QStringLiteral("refNFe")), chaveVenda);
    EXPECT_EQ(Elemento(nfe, QStringLiteral("cProd")), QStringLiteral("900001"));
    EXPECT_EQ(Elemento(nfe, QStringLiteral("qCom")).toDouble(), 8.0);
    // The product's NCM as registered, and the reason's CFOP for the sale
    // line's ICMS situation within the state.
    EXPECT_EQ(Elemento(nfe, QStringLiteral("NCM")),
              Linhas(QStringLiteral("select trim(class_fiscal) from produtos where acodproduto = '900001' and "
                                    "acodempresa = '1'")));
    EXPECT_EQ(Elemento(nfe, QStringLiteral("CFOP")),
              Linhas(QStringLiteral("select case when substring(i.cst from 2 for 2) in ('60', '70') then "
                                    "m.cfop_dentro_subst else m.cfop_dentro_trib end from notas_items i, "
                                    "motivos_devolucoes m where i.nota_id = :n and i.acodproduto = '900001' and "
                                    "m.codigo = '02' and m.acodempresa = '1'"),
                    {{QStringLiteral("n"), notaVenda}}));
    // The demo's company is of the Simples Nacional, whose notes carry the
    // IBS/CBS groups from 2027: none on this one.
    ASSERT_EQ(Linhas(QStringLiteral("select crt from cademp where acodemp = '1'")), QStringLiteral("1"));
    EXPECT_FALSE(nfe.contains(QStringLiteral("<IBSCBS>"))) << nfe.toStdString();

    // The credit: 8 of the sale line's 20 at its value after discount and
    // with its freight, to the centavo.
    const QList<fb::Row> linha = Consultar(QStringLiteral(
        "select cast(nsubtotal * 100 as bigint), cast(coalesce(nvalordesc, 0) * 100 as bigint), "
        "cast(coalesce(vr_frete, 0) * 100 as bigint), cast(nqtde * 1000 as bigint) from notas_items where nota_id = "
        ":n and acodproduto = "
        "'900001'"),
        {{QStringLiteral("n"), notaVenda}});
    ASSERT_EQ(linha.size(), 1);
    const qint64 esperado = std::llround(double(linha[0][0].toLongLong() - linha[0][1].toLongLong() +
                                                linha[0][2].toLongLong()) *
                                         8000.0 / double(linha[0][3].toLongLong()));
    EXPECT_EQ(esperado, 280);
    EXPECT_EQ(Linhas(QStringLiteral("select cast(sum(valor) * 100 as bigint) from creditos_lanc where devolucao_id = :d"),
                     {{QStringLiteral("d"), id}}),
              QString::number(esperado));
    const auto creditoDepois = Credito();
    EXPECT_EQ(creditoDepois.first - creditoAntes.first, esperado);
    EXPECT_EQ(creditoDepois.second - creditoAntes.second, esperado);  // paid in cash: all refundable

    // Her next purchase at the register: the register authorises the
    // credit as payment and spends it, as the programs sharing the
    // database do.
    Executar(QStringLiteral("insert into creditos_autz (id, cpf_cnpj, codigo, valor, status) values ((select "
                            "coalesce(max(id), 0) + 1 from creditos_autz), '52998224725', 'DV16100', :v, 'A')"),
             {{QStringLiteral("v"), esperado / 100.0}});
    {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TCreditos(s->Contexto())
            .EfetuarPagamento(QStringLiteral("52998224725"), QStringLiteral("DV16100"), QStringLiteral("10"),
                              Currency::FromUnits(esperado * 100));
        s->Commit();
    }
    EXPECT_EQ(Credito().first, creditoAntes.first);
    // The credit screen from the menu shows her balance back where it was,
    // with the use among her movements.
    const QLocale real(QLocale::Portuguese, QLocale::Brazil);
    bool viu = false;
    modal.Esperar([&](TForm& D) {
        auto* d = dynamic_cast<TfrmDlgManCredito*>(&D);
        if (!d) return int(mrCancel);
        Digitar(d->edtCpfCnpj, QStringLiteral("52998224725"));
        Sair(d->edtCpfCnpj);
        EXPECT_EQ(d->edtSaldo->text(), real.toString(creditoAntes.first / 100.0, 'f', 2));
        QTest::mouseClick(d->btnPesquisar, Qt::LeftButton);
        QStringList linhas;
        for (d->cdsMovimentos.First(); !d->cdsMovimentos.Eof(); d->cdsMovimentos.Next()) {
            QStringList c;
            for (int k = 0; k < d->cdsMovimentos.FieldCount(); ++k) c << d->cdsMovimentos.Fields()[k].DisplayText();
            linhas << c.join(u' ');
        }
        const QString valor = real.toString(esperado / 100.0, 'f', 2);
        EXPECT_GE(linhas.filter(valor).size(), 2) << linhas.join(u'\n').toStdString();
        Passo(QStringLiteral("credito_usado"), D);
        viu = true;
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirManCreditos"))->Execute());
    EXPECT_TRUE(viu);
}
