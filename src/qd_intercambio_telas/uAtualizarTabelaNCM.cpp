#include "uAtualizarTabelaNCM.h"

#include <Guard.h>
#include <MessageHook.h>
#include <dmConnection.h>
#include <fmDlgStatus.h>
#include <uAtualizadorTabelaNCM.h>
#include <ztDialogs.h>

#include <QScopeGuard>

void AtualizarTabelaNCM() {
    if (MessageBox(QStringLiteral("Deseja baixar a tabela de NCM e atualizar?"),
                   QStringLiteral("Atualização da Tabela NCM"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QString aviso;
    {
        TCursorGuard ampulheta;
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Por favor, aguarde enquanto a atualização é realizada"));
        auto fechar = qScopeGuard([&] { FecharStatus(status); });
        TAtualizadorTabelaNCM atualizador(Connection->NovaSessao());
        atualizador.Atualizar();
        aviso = atualizador.Aviso();
    }
    if (!aviso.isEmpty()) MostrarAviso(aviso);
}
