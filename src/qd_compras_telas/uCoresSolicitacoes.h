// Unit uCoresSolicitacoes: how the request screens paint a request by its
// status and approval status (the search's rows, the registry's status box).
#pragma once

#include <QColor>
#include <QString>

struct TCorSolicitacao {
    QColor Fundo;
    bool NegritoBranco = false;  // else the normal window-text font
};

// Unknown letters keep the normal look (an invalid Fundo).
TCorSolicitacao CorSolicitacao(const QString& Status, const QString& StatusAprov);
