// Unit uResumoAnaliticoVendas: the analytic sales summary of a period, the
// regular sale notes of the current company broken down four ways, each as
// count and value: all of them, cash against credit (by the payment lines,
// change given back left out), inside the company's state, to other states
// and abroad, and to persons against companies; and the statement of the
// period's cancelled sale notes with their reason.
#pragma once

#include "uRelVendas.h"

#include <Currency.h>
#include <System.h>

#include <QStringList>
#include <QVariant>

namespace uResumoAnaliticoVendas {

struct TResumoAnalitico {
    qint64 Quant = 0;
    ::Currency Valor;
    qint64 QtdAVista = 0, QtdAPrazo = 0;
    ::Currency VrAVista, VrAPrazo;
    qint64 QtdDentro = 0, QtdFora = 0, QtdExterior = 0;
    ::Currency VrDentro, VrFora, VrExterior;
    qint64 QtdPessoaFisica = 0, QtdPessoaJuridica = 0;
    ::Currency VrPessoaFisica, VrPessoaJuridica;
};

// The figures from the start of DataIni's day to the end of DataFin's; a
// seller code (Vendedor) keeps only his notes. UF is the company's state.
TResumoAnalitico Apurar(TDateTime DataIni, TDateTime DataFin, const QVariant& Vendedor, const QString& UF);

// The summary as text lines: labels in 70 columns, counts in 10, values as
// money in 21; the header bold ("<b>").
QStringList Linhas(const TResumoAnalitico& R);

// The cancelled ("C" and "M") sale notes of the period, by day: the model's
// short name as ESPECIE, the value without IPI and ICMS ST, and the reason
// the note was cancelled as MOTIVO.
uRelVendas::TConsulta VendasCanceladas(TDateTime DataIni, TDateTime DataFin);

}  // namespace uResumoAnaliticoVendas
