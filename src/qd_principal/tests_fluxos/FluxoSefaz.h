// The stories that send notes: the program as TFluxoPrograma starts it, the
// station pointed at the fake SEFAZ (only the fake SEFAZ, its certificate and
// the DANFE's output folder are the test's; the schemas are those beside the
// program, as shipped), and the steps the day's stories share: an order
// invoiced on the NF-e sale screen, a return typed on the return screen, a
// title's boleto and remittance from the receivables console.
#pragma once

#include "FluxoPrograma.h"
#include "SefazEmissaoTeste.h"

#include <fmConRecebimentos.h>
#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmDlgGerarRemessaCobranca.h>
#include <fmEmiNFeSaiVenda.h>
#include <fmLanDevolucaoVenda.h>
#include <ztDBCtrls.h>
#include <ztHyperText.h>

#include <QDir>
#include <QMdiSubWindow>
#include <QRadioButton>

class TFluxoSefaz : public TFluxoPrograma {
protected:
    explicit TFluxoSefaz(const char* Historia) : TFluxoPrograma(Historia) {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("estacao_sefaz.ini")));
    }
    ~TFluxoSefaz() override { Estacao.Desligar(); }

    // The order typed on the NF-e sale screen and saved; the note's id.
    int Faturar(const QString& Numero, int Linhas) {
        auto* venda = Abrir<TfrmEmiNFeSaiVenda>("actEmiNFeVenda");
        if (!venda) return 0;
        // At 1366×768 the whole screen shows in the window, its last row too.
        if (auto* janela = qobject_cast<QMdiSubWindow*>(venda->parentWidget())) {
            const QWidget* area = janela->mdiArea()->viewport();
            EXPECT_GE(janela->y(), 0);
            EXPECT_LE(janela->geometry().bottom(), area->height() - 1)
                << janela->height() << " of " << area->height();
        } else {
            ADD_FAILURE() << "the screen is not in the window";
        }
        Passo(QStringLiteral("tela_vazia"));
        QLineEdit* pedido = Campo(venda, "edtNumPed");
        if (!pedido) return 0;
        Digitar(pedido, Numero);
        Sair(pedido);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(Campo(venda, "edtNomeParticipante")->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        EXPECT_EQ(venda->Itens().RecordCount(), Linhas);
        Passo(QStringLiteral("pedido_carregado"));
        venda->PageControl1->setCurrentWidget(venda->tsItens);
        Passo(QStringLiteral("itens"));

        Clicar(venda->MainToolBar, venda->actEmitir);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"))
            << Estacao.Sefaz.Log().toStdString();
        EXPECT_EQ(venda->Itens().RecordCount(), 0);
        Passo(QStringLiteral("gravada"));
        const QList<fb::Row> nota = Consultar(
            QStringLiteral("select n.id from notas n join pedidos p on p.id = n.pedido_id where p.numero = :n and "
                           "p.tipo = 'V' and p.acodempresa = '1' and n.modelo = '55' and n.astatus = 'E'"),
            {{QStringLiteral("n"), Numero.toInt()}});
        EXPECT_EQ(nota.size(), 1) << Estacao.Sefaz.Log().toStdString();
        Caixas.Limpar();
        return nota.isEmpty() ? 0 : nota[0][0].toInt();
    }

    // Maria's CPF and the reason typed on the return screen, as she tells them.
    void Cliente(TfrmLanDevolucaoVenda& F) {
        Digitar(F.edtCpfCnpj, QStringLiteral("529.982.247-25"));
        Sair(F.edtCpfCnpj);
        EXPECT_EQ(F.edtNomeCliente->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        // Her whole name shows in the field.
        EXPECT_GE(F.edtNomeCliente->contentsRect().width() - 8,
                  F.edtNomeCliente->fontMetrics().horizontalAdvance(F.edtNomeCliente->text()));
        // The demo's reasons keep the purchase requests open: confirmed.
        Caixas.Responder(IDYES);
        Digitar(F.edtCodMotivo, QStringLiteral("02"));
        Sair(F.edtCodMotivo);
        EXPECT_EQ(F.edtDescricaoMotivo->text(), QStringLiteral("DESISTENCIA DA COMPRA"));
    }
    // The NF-e found on the return screen by its number and series.
    void Pesquisar(TfrmLanDevolucaoVenda& F, const QString& Numero) {
        Escolher(F.cboModeloDocumento, QStringLiteral("Nota Fiscal Eletrônica (NF-e)"));
        Escolher(F.cboCampoDocFiscal, QString::fromUtf8("N° Documento"));
        Digitar(F.edtFiltroNumDocumento, Numero);
        Sair(F.edtFiltroNumDocumento);
        Digitar(F.cboFiltroNumSerie->lineEdit(), QStringLiteral("1"));
        QTest::mouseClick(F.btnPesquisarCupom, Qt::LeftButton);
    }
    // Gravar clicked: the voucher's destination is asked once the return is
    // saved, and its PDF written (the program opens it).
    void GravarComComprovantePdf(TfrmLanDevolucaoVenda& F, QdTeste::TModalRoteirizado& Modal) {
        Modal.Esperar([&](TForm& D) {
            auto* d = dynamic_cast<TfrmDlgEscolheDestinoComprovanteCreditoDev*>(&D);
            if (!d) return int(mrCancel);
            if (d->chkImpressoraTermica->isChecked()) QTest::keyClick(d->chkImpressoraTermica, Qt::Key_Space);
            if (!d->chkImprimirPDF->isChecked()) QTest::keyClick(d->chkImprimirPDF, Qt::Key_Space);
            if (d->chkEnviarEmail->isChecked()) QTest::keyClick(d->chkEnviarEmail, Qt::Key_Space);
            Passo(QStringLiteral("comprovante"), D);
            QTest::mouseClick(D.findChild<QAbstractButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            return int(D.ModalResult());
        });
        Clicar(F.tbSalvar);
    }

    // "Emitir boleto" of the console's row, to a PDF in Pasta; the PDF. The
    // demo ships no bank logos: the slip goes without one.
    QString EmitirBoleto(TfrmConRecebimentos* Console, const QString& Pasta) {
        QDir().mkpath(Pasta);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto* pdf = F.findChild<QRadioButton*>(QStringLiteral("rbOpcao2"));
            auto* pasta = F.findChild<QLineEdit*>(QStringLiteral("edtPasta"));
            if (!pdf || !pasta) return int(mrCancel);
            pdf->click();
            Digitar(pasta, Pasta);
            Passo(QStringLiteral("emitir_boleto"), F);
            F.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
            return int(F.ModalResult());
        });
        Caixas.Responder(IDYES);
        Console->actEmitirBoletoKit->Update();
        EXPECT_TRUE(Console->actEmitirBoletoKit->isEnabled());
        Console->actEmitirBoletoKit->trigger();
        EXPECT_EQ(modal.Executados(), 1);
        const QStringList pdfs = QDir(Pasta).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 1) << Caixas.Ultima().Texto.toStdString();
        if (pdfs.size() != 1) return {};
        const QString pdf = QDir(Pasta).filePath(pdfs[0]);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Os boletos foram gravados em: %1").arg(pdf));
        PassoPdf(QStringLiteral("boleto"), pdf);
        return pdf;
    }
    // The console's first row marked (Ctrl+click) and sent to the bank by
    // "Gerar remessa", the clerk picking Pasta; the remittance file written.
    QString GerarRemessa(TfrmConRecebimentos* Console, const QString& Pasta) {
        TDBGrid* grade = Console->dbgResultados;
        const QRect linha = grade->visualRect(grade->model()->index(0, 1));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::ControlModifier, linha.center());
        EXPECT_EQ(grade->SelectedRows().Count(), 1);
        QDir().mkpath(Pasta);
        TEscolherArquivo pasta({}, Pasta);
        QString remessa;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgGerarRemessaCobranca&>(F);
            EXPECT_EQ(d.Titulos().size(), 1);
            Passo(QStringLiteral("remessa"), F);
            QTest::mouseClick(d.btnGerar, Qt::LeftButton);
            remessa = Caixas.Ultima().Texto;
            Passo(QStringLiteral("remessa_gerada"), F);
            QTest::mouseClick(d.btnFechar, Qt::LeftButton);
            return int(F.ModalResult());
        });
        QTest::mouseClick(Console->hypGerarRemessa, Qt::LeftButton);
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_TRUE(remessa.startsWith(QStringLiteral("Arquivo de remessa gerado: "))) << remessa.toStdString();
        return remessa.startsWith(QStringLiteral("Arquivo de remessa gerado: ")) ? remessa.mid(27) : QString();
    }

    SefazEmissaoTeste::TEstacao Estacao;
};
