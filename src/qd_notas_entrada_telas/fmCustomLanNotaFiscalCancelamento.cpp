// Cancelling and deleting the stored note on the screen. The steps live in
// uCancelamentoNotaLancada; here are the questions, the status window, the
// transactions and the screen after each.
#include "fmCustomLanNotaFiscal.h"

#include "uCancelamentoNotaLancada.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgStatus.h>
#include <fmLanConhecimentosTransporte.h>
#include <uVarConst.h>
#include <uEventos.h>

#include <QScopeGuard>

void TfrmCustomLanNotaFiscal::CriarAcoesCancelamento() {
    actCancelarNF = new TAction(&ActionList1, QStringLiteral("actCancelarNF"));
    actCancelarNF->SetCaption(QStringLiteral("Cancelar NF"));
    actCancelarNF->OnExecute = [this](TAction&) { CancelarNF(); };
    actCancelarNF->OnUpdate = [this](TAction& A) { A.SetEnabled(TCancelamentoNotaLancada::PodeCancelar(cdsDados)); };
    actCancelarNF->SetVisible(false);
}

void TfrmCustomLanNotaFiscal::CancelarNF() {
    FStatus = MostrarStatus(QStringLiteral("Aguarde, processando..."), true, 100);
    auto fim = qScopeGuard([this] {
        FecharStatus(std::exchange(FStatus, nullptr));
        CancelandoNota = false;
    });
    Status(QStringLiteral("Aguarde, processando... Analisando os dados para efetuar o cancelamento"));
    TCancelamentoNotaLancada::ValidarCancelamento(cdsDados);
    if (FStatus) FStatus->hide();
    if (MessageBox(QString::fromUtf8("ATENÇÃO! Se você continuar, esta ação cancelará a nota fiscal, os titulos "
                                     "associados, a comissão do vendedor, o pedido e retornará o estoque. Confirma?"),
                   QStringLiteral("Cancelamento de NF"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    // A transaction of its own, with the form transaction's parameters: the
    // cancellation is seen by other stations at its commit, whole.
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nno_rec_version\nwait"));
    TSysEventLogger eventos(sessao->GetDatabase(), sessao->GetTransaction());
    CancelandoNota = true;
    sessao->StartTransaction();
    try {
        TCancelamentoNotaLancada cancelamento(cdsDados, cdsItens, sessao->Contexto(), eventos);
        cancelamento.Direito = DireitoNota();
        cancelamento.Executar([this](const QString& Texto) {
            if (FStatus) FStatus->show();
            Status(Texto);
        });
        sessao->Commit();
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        throw;
    }
    AtualizarTelaCancelada();
    MessageBox(QString::fromUtf8("Cancelamento realizado com sucesso."), Caption(), MB_OK | MB_ICONINFORMATION);
}

void TfrmCustomLanNotaFiscal::AtualizarTelaCancelada() {
    const QVariant id = cdsDados.FieldByName(QStringLiteral("ID")).Value();
    // The form's transaction reads committed rows: the cancellation's are.
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select astatus, can_cancel from notas where id = :id"));
    q->Params().ParamByName(QStringLiteral("id")).SetValue(id);
    q->Open();
    if (q->IsEmpty()) return;
    const QString status = q->GetFieldValue(QStringLiteral("astatus")).toString();
    QString descricao;
    for (int k = 0; k < TStatusDocFiscal::Count(); ++k)
        if (TStatusDocFiscal::Codigo(k) == status) descricao = TStatusDocFiscal::Descricao(k);
    ++FCarregando;
    auto fim = qScopeGuard([this] { --FCarregando; });
    const bool somenteLeitura = cdsDados.ReadOnly();
    cdsDados.SetReadOnly(false);
    cdsItens.SetReadOnly(false);
    auto protecao = qScopeGuard([&] {
        cdsDados.SetReadOnly(somenteLeitura);
        cdsItens.SetReadOnly(somenteLeitura);
    });
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("ASTATUS")).SetAsString(status);
    cdsDados.FieldByName(QStringLiteral("DESC_STATUS")).SetAsString(descricao);
    cdsDados.FieldByName(QStringLiteral("CAN_CANCEL")).SetValue(q->GetFieldValue(QStringLiteral("can_cancel")));
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("ASTATUS")).SetAsString(QStringLiteral("C"));
        cdsItens.FieldByName(QStringLiteral("DESC_STATUS")).SetAsString(QStringLiteral("Cancelada"));
        cdsItens.Post();
    }
    cdsItens.First();
    cdsDados.Post();
    cdsDados.MergeChangeLog();
    ColorirStatus();
}

void TfrmCustomLanNotaFiscal::VerificarConhecimentosTransporte(int NotaId) {
    const ExclusaoNotaLancada::TConhecimento c = ExclusaoNotaLancada::ConhecimentoDaNota(NotaId, FSessao->Contexto());
    if (c.Modelo.isEmpty()) return;
    if (MessageBox(Format(QString::fromUtf8("Atenção: Existe um conhecimento de transporte que referencia esta nota. "
                                            "Exclua-o e tente novamente.\r\n\r\nDetalhes\r\nModelo: %s\r\nNo. Documento: "
                                            "%s\r\nTransportador: %.5d-%s\r\n\r\nDeseja visualizar o %s?"),
                          {c.DescricaoModelo, c.Documento, c.TransportadorId, c.Transportador, c.DescricaoModelo}),
                   QStringLiteral("Excluir Nota Fiscal de Entrada"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        TfrmLanConhecimentosTransporte::Abrir(c.Modelo, c.Documento, c.TransportadorId);
    Abort();
}

void TfrmCustomLanNotaFiscal::ExcluirNota() {
    const int notaId = cdsDados.FieldByName(QStringLiteral("ID")).AsInteger();
    ExclusaoNotaLancada::Validar(notaId, FSessao->Contexto());
    QString supervisor;
    if (!AutorizarSupervisor(supervisor, false)) return;
    if (MessageBox(QString::fromUtf8("Confirma a exclusão da Nota?"), QString::fromUtf8("Exclusão"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    try {
        RegistrarExclusao();
        VerificarConhecimentosTransporte(notaId);
        RegistrarExclusaoTitulos(notaId);
        ExclusaoNotaLancada::Excluir(notaId, FSessao->Contexto(), [&] { ExcluirTitulos(notaId); });
        cdsItens.Cancel();
        cdsDados.Cancel();
        FSessao->CommitRetaining();
    } catch (...) {
        if (FSessao->GetTransaction().InTransaction()) FSessao->RollbackRetaining();
        throw;
    }
    MessageBox(QString::fromUtf8("Operação realizada com sucesso."), QString::fromUtf8("Visualização de notas"),
               MB_OK | MB_ICONINFORMATION);
    Close();
}
