// The import declarations of the emission form: numbering of new rows, the
// checks before each post and the writing with the item.
#include "fmCustomEmiNotaFiscal.h"

#include "uGravacaoNotaSaida.h"

#include "uDeclaracoesImportacao.h"

#include <uQD_Classes.h>

#include <QPlainTextEdit>

#include <functional>

void TfrmCustomEmiNotaFiscal::LigarEventosDI() {
    PreencherViasTransporte();
    PreencherFormasImportacao();
    for (auto* evento : {&cdsItens.AfterInsert, &cdsItens.AfterCancel})
        *evento = [this, antes = *evento](TDataSet& D) {
            if (antes) antes(D);
            ProximaDI = 1;
        };
    for (auto* evento : {&cdsItensDI.AfterInsert, &cdsItensDI.AfterCancel})
        *evento = [this, antes = *evento](TDataSet& D) {
            if (antes) antes(D);
            ProximaAdicao = 1;
        };
    cdsItensDI.OnNewRecord = [this](TDataSet& D) { D.FieldByName(QStringLiteral("ID")).SetAsInteger(ProximaDI++); };
    cdsAdicao.OnNewRecord = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("NUM_SEQ")).SetAsInteger(ProximaAdicao++);
        D.FieldByName(QStringLiteral("VR_DESCONTO")).SetAsCurrency(0);
    };
    cdsItensDI.BeforePost = [this](TDataSet& D) { ValidarDI(D); };
    cdsAdicao.BeforePost = [this](TDataSet& D) { ValidarAdicao(D); };
}

void TfrmCustomEmiNotaFiscal::PreencherViasTransporte() {
    DeclaracoesImportacao::PreencherViasTransporte(cdsViaTransporte);
}

void TfrmCustomEmiNotaFiscal::PreencherFormasImportacao() {
    DeclaracoesImportacao::PreencherFormasImportacao(cdsFormaImportacao);
}

namespace fmCustomEmiNotaFiscalDI_impl {

int ItemAtual(TDataSet& Itens) { return Itens.FieldByName(QStringLiteral("ITEM_ID")).AsInteger(); }

// A failed check raises; while a document loads it is a line of
// "Validações" instead, listed once: a declaration is posted again when an
// addition under it is posted.
void Tratar(const QString& Problema, bool Carregando, QPlainTextEdit& Memo,
            const std::function<void(const QString&)>& Adicionar) {
    if (Problema.isEmpty()) return;
    if (!Carregando) throw uQD_Classes::EValidationError(Problema);
    if (!Memo.toPlainText().split(u'\n').contains(Problema)) Adicionar(Problema);
}

}  // namespace fmCustomEmiNotaFiscalDI_impl

void TfrmCustomEmiNotaFiscal::ValidarDI(TDataSet& DIs) {
    using namespace fmCustomEmiNotaFiscalDI_impl;
    Tratar(DeclaracoesImportacao::ProblemaDI(DIs, ItemAtual(cdsItens)), CarregandoDocumento, *memValidacoes,
           [this](const QString& P) { AdicionarValidacao(P); });
}

void TfrmCustomEmiNotaFiscal::ValidarAdicao(TDataSet& Adicoes) {
    using namespace fmCustomEmiNotaFiscalDI_impl;
    Tratar(DeclaracoesImportacao::ProblemaAdicao(Adicoes, ItemAtual(cdsItens)), CarregandoDocumento, *memValidacoes,
           [this](const QString& P) { AdicionarValidacao(P); });
}

void TfrmCustomEmiNotaFiscal::GravarDI(TDataSet& DIs, int NotaId, int NotaItemId) {
    Gravacao().GravarDI(DIs, NotaId, NotaItemId);
}

void TfrmCustomEmiNotaFiscal::GravarAdicoes(TDataSet& Adicoes, int DiId) { Gravacao().GravarAdicoes(Adicoes, DiId); }
