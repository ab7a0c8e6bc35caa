// The save of a recorded note: the checks, then the rules' save of the
// screen's kind (uGravacaoNotaEntrada: the header, items, payments, titles,
// referenced documents, the electronic-document columns, the stock and the
// history), called once in the form's own transaction and committed at the
// end. Any failure rolls all of it back and leaves the note on the screen
// (and in its recovery file) for correction.
#include "fmCustomLanNotaFiscal.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uGravacaoNotaEntrada.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTabWidget>
#include <QWidget>

#include <cmath>

namespace fmCustomLanNotaFiscalGravacao_impl {

const char* const DevolucoesEntrada =
    "1201,1202,1203,1204,1208,1209,1410,1411,1553,1660,1661,1662,1918,1919,2201,2202,2203,2204,2208,2209,2410,2411,"
    "2553,2660,2661,2662,2918,2919,3201,3202,3211,3503,3553,";
const char* const DevolucoesSaida =
    "5201,5202,5203,5204,5208,5209,5410,5411,5412,5413,5553,5555,5556,5660,5661,5662,5918,5919,6201,6202,6203,6204,"
    "6208,6209,6410,6411,6412,6413,6553,6555,6556,6660,6661,6662,6918,6919,7201,7202,7210,7211";

// The lists hold four-digit codes: a shorter text must not match part of one.
bool CFOPDeDevolucao(const QString& CFOP) {
    if (CFOP.size() != 4) return false;
    return QString::fromLatin1(DevolucoesEntrada).contains(CFOP) || QString::fromLatin1(DevolucoesSaida).contains(CFOP);
}

bool SemValorGravacao(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

}  // namespace fmCustomLanNotaFiscalGravacao_impl

using namespace fmCustomLanNotaFiscalGravacao_impl;

void TfrmCustomLanNotaFiscal::actGravarExecute() {
    const QString atipo = cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    const bool semTitulos = cdsCPCR.IsEmpty();
    if (atipo == QStringLiteral("02") && semTitulos &&
        MessageBox(QString::fromUtf8("Atenção! As duplicatas ainda não foram lançadas. Deseja prosseguir mesmo assim?"),
                   QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    if (atipo != QStringLiteral("01") && atipo != QStringLiteral("02")) {
        GravarLancamento();
        return;
    }
    if (semTitulos || !SemValorGravacao(CategoriaTitulos())) {
        GravarLancamento();
        return;
    }
    if (MessageBox(QString::fromUtf8("Atenção! A categoria de pagamento e recebimento das duplicatas não foi definida. "
                                     "Deseja prosseguir mesmo assim?"),
                   QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
        GravarLancamento();
}

void TfrmCustomLanNotaFiscal::GravarLancamento() {
    // A value still being typed reaches the dataset.
    if (QWidget* foco = focusWidget()) {
        focusNextChild();
        foco->setFocus();
    }
    cdsItens.CheckBrowseMode();
    // The title still being typed is saved with the others, not left out of them.
    if (cdsCPCR.Active()) cdsCPCR.CheckBrowseMode();
    FStatus = MostrarStatus(QStringLiteral("Aguarde, processando..."), true, 100);
    GravandoNota = true;
    int notaId = -1;
    {
        auto fim = qScopeGuard([this] {
            FecharStatus(std::exchange(FStatus, nullptr));
            GravandoNota = false;
        });
        ValidarNota();
        if (!CFOPDeDevolucao(cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed())) CalcularTotais();
        Status(QStringLiteral("Aguarde, processando... Analisando os dados"));
        QCoreApplication::processEvents();
        if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
        try {
            ExecutarGravacao(notaId);
        } catch (...) {
            // A question answered No stops with EAbort: rolled back the same
            // way, and the application's handler shows nothing for it.
            notaId = -1;
            OnErroGravacao(this, std::current_exception());
        }
        Status(QString::fromUtf8("Aguarde, processando... Concluindo Operação"));
        QCoreApplication::processEvents();
    }
    if (notaId != -1) PrepararNovoLancamento(notaId);
}

void TfrmCustomLanNotaFiscal::ExecutarGravacao(int& NotaId) {
    NotaId = Gravacao().Executar();
    // The note is stored: a file that cannot be removed does not undo that.
    try {
        ExcluirArquivoRecuperacao();
    } catch (const std::exception& e) {
        if (auto log = GetLogger()) log->Warn(QString::fromUtf8(e.what()));
    }
}

TGravacaoNotaLancada& TfrmCustomLanNotaFiscal::Gravacao() {
    if (!FGravacao) FGravacao = CriarGravacao();
    if (!FGravacao) throw Exception(QString::fromUtf8("Esta tela não grava notas"));
    PreencherGravacao(*FGravacao);
    return *FGravacao;
}

void TfrmCustomLanNotaFiscal::PreencherGravacao(TGravacaoNotaLancada& G) {
    G.Numero = GetNumero();
    G.Serie = GetSerie();
    G.Modelo = GetModelo();
    G.TextoHistorico = GetTextoHistorico();
    G.GuardarXML = GuardaXMLProtocolo();
    G.ItensNota = FItensNota.get();
    G.Parcelas = Parcelas;
    G.OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };
    G.OnEtapa = [this](const QString& Etapa) { Status(Etapa); };
}

void TfrmCustomLanNotaFiscal::TratarErroGravacao(QObject*, std::exception_ptr E) {
    if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
    std::rethrow_exception(E);
}

void TfrmCustomLanNotaFiscal::PrepararNovoLancamento(int) {
    LimparReferencias();
    Parcelas.clear();
    MessageBox(QString::fromUtf8("Operação executada com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
    NovoLancamento();
    if (dlcbSetores && dlcbSetores->isVisible() && dlcbSetores->isEnabled())
        dlcbSetores->setFocus();
    else if (dlcbTipo)
        dlcbTipo->setFocus();
    PageControl1->setCurrentWidget(tsGeral);
}
