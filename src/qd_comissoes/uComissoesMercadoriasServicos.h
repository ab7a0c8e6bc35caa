// Unit uComissoesMercadoriasServicos: the statement and the filter line of the
// commission reports on order lines split into goods and services, summed per
// participant: sellers or brokers on sales orders, receptionists, inspecting
// technicians or the lines' mechanics on service orders. A commission is the
// line's value × (participant's % + product's %) × 0,01.
#pragma once

#include <System.h>

#include <QString>
#include <QVariant>
#include <QVariantMap>

enum TOrigemComissoesMercadoriasServicos { cspPedidos, cspOrdensServico };

struct TParamComissoesMercadoriasServicos {
    int Status = -1;        // 0 open, 1 awaiting payment, 2 settled, 3 invoiced, 4 all but cancelled
    int Participante = -1;  // orders: 0 seller, else broker; service: 0 receptionist, 1 technician, else mechanic
    QVariant Codigo;        // Null: every participant
    int Ordem = 0;          // 0 by goods commission, else by services commission
    bool PercParticipante = false;
    bool PercProduto = false;
    TDateTime DataIni = 0, DataFin = 0;  // whole days
};

struct TConsultaComissoesMercadoriasServicos {
    QString Sql;
    QVariantMap Parametros;
    QString Filtros;       // "Filtros Aplicados: ..."
    QString Participante;  // the column heading
};

// The right a user needs to run each report.
QString DireitoComissoesMercadoriasServicos(TOrigemComissoesMercadoriasServicos Origem);

// Refuses a run without percentage ("A origem do percentual para o cálculo da
// comissão não foi informado. Verifique e tente novamente") and a status
// outside 0..4 ("O status da OS não foi informado. Verifique e tente
// novamente") with EValidationError. The participant's name for the filter
// line is read on the shared connection; the company Empresa's orders only.
TConsultaComissoesMercadoriasServicos MontarComissoesMercadoriasServicos(TOrigemComissoesMercadoriasServicos Origem,
                                                             const TParamComissoesMercadoriasServicos& P,
                                                             const QString& Empresa);
