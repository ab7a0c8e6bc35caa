#include "uCoresSolicitacoes.h"


TCorSolicitacao CorSolicitacao(const QString& Status, const QString& StatusAprov) {
    const QColor recusada(244, 96, 96);
    if (StatusAprov == u'R') return {recusada, true};
    const bool aprovada = StatusAprov == u'A';
    if (!aprovada && StatusAprov != u'P') return {};
    if (Status == u'A') return aprovada ? TCorSolicitacao{QColor(70, 162, 230), false} : TCorSolicitacao{QColor(192, 192, 192), false};
    if (Status == u'P') return aprovada ? TCorSolicitacao{QColor(255, 168, 81), true} : TCorSolicitacao{QColor(255, 183, 74), false};
    if (Status == u'C') return aprovada ? TCorSolicitacao{recusada, true} : TCorSolicitacao{QColor(255, 128, 128), false};
    if (Status == u'F') return aprovada ? TCorSolicitacao{QColor(53, 181, 120), true} : TCorSolicitacao{QColor(131, 233, 133), false};
    return {};
}
