// The dialogs the README's "a shop's day" opens, each opened as the user
// opens it (its menu entry, its console's row, the step that asks it), for
// the stories that go over all of them: their size on a small screen, their
// keys.
#pragma once

#include "FluxoPrograma.h"

#include <fmConPagamentos.h>
#include <fmConRecebimentos.h>
#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgSenhaCertificado.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QCheckBox>

#include <functional>
#include <vector>

class TFluxoDialogosDoDia : public TFluxoPrograma {
protected:
    using TFluxoPrograma::TFluxoPrograma;

    struct TDialogoDoDia {
        const char* Nome;
        // Opens it; the modal script answers it.
        std::function<void()> Abrir;
    };

    // Opened after the logon, in the day's order.
    std::vector<TDialogoDoDia> DialogosDoDia() {
        const auto menu = [](const char* Acao) {
            return [Acao] { EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute()) << Acao; };
        };
        return {
            {"pesquisa de produto",
             [] {
                 IBundlePtr dados;
                 TfrmDlgPesquisaProduto::Pesquisar(dados, 0);
             }},
            {"senha do certificado",
             [] {
                 QString senha;
                 TfrmDlgSenhaCertificado::Pedir(QStringLiteral("5EFA2F"), senha);
             }},
            {"destino do comprovante de crédito",
             [] {
                 bool termica = false, pdf = true, enviar = false;
                 QString email;
                 TfrmDlgEscolheDestinoComprovanteCreditoDev::Executar(termica, pdf, email, enviar);
             }},
            {"baixa do título a receber", [this] { AbrirTituloDoDia(true); }},
            {"pagamento da conta", [this] { AbrirTituloDoDia(false); }},
            {"retorno do banco", menu("actAbrirLeituraArqRetornoBanco")},
            {"carta de correção", menu("actCartaCorrecao")},
            {"apuração do ICMS", menu("actRelApuracaoICMS")},
            {"SPED", menu("actAbrirGerarSpedSintegra")},
            {"numeração da NF-e", menu("actAlterarNumeracaoNFe")},
        };
    }

    // The title of the day on its console (000102 to receive, 60445 to pay),
    // found by its document alone, its row double-clicked. The console stays
    // open for the next time.
    void AbrirTituloDoDia(bool Receber) {
        QAbstractItemView*& grade = Receber ? FGradeReceber : FGradePagar;
        if (!grade && Receber) {
            auto* c = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
            ASSERT_TRUE(c);
            SoPeloDocumento({c->chkDataIni, c->chkDataFin}, c->chkDocumento);
            Escolher(c->cboTipoDocumento, c->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
            Digitar(c->edtDocAPesq, QStringLiteral("000102"));
            Clicar(c->btnPesquisar);
            ASSERT_EQ(c->ztQuery1.RecordCount(), 1);
            grade = c->dbgResultados;
        } else if (!grade) {
            auto* c = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
            ASSERT_TRUE(c);
            SoPeloDocumento({c->chkDataIni, c->chkDataFin, c->chkStatus}, c->chkDocumento);
            Digitar(c->edtDocAPesq, QStringLiteral("60445"));
            Clicar(c->btnPesquisar);
            ASSERT_EQ(c->ztQuery1.RecordCount(), 1);
            grade = c->dbgResultados;
        }
        QdTeste::Ativar(grade->window());
        const QPoint linha = grade->visualRect(grade->model()->index(0, 1)).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, linha);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, linha);
    }

    // The filters off but the document's, as the user clears them.
    static void SoPeloDocumento(std::initializer_list<QCheckBox*> Filtros, QCheckBox* Documento) {
        for (QCheckBox* filtro : Filtros)
            if (filtro->isChecked()) QTest::mouseClick(filtro, Qt::LeftButton, {}, QPoint(6, filtro->height() / 2));
        if (!Documento->isChecked())
            QTest::mouseClick(Documento, Qt::LeftButton, {}, QPoint(6, Documento->height() / 2));
    }

private:
    QAbstractItemView* FGradeReceber = nullptr;
    QAbstractItemView* FGradePagar = nullptr;
};
