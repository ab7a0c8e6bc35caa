// Unit uDocumentosReceber: the documents the receivables console prints for
// its titles: carnês (a booklet on the carnê printer, or pre-printed coupons
// on the boleto printer), promissory notes and duplicates on the boleto
// printer's pre-printed forms, and the invoice, duplicate, collection circular
// and receipt on the report printer.
//
// Every routine takes the current company's titles by id, in the order the
// console hands them (the order of its list of marked rows); an id of another
// company is left out. The console passes the choices it shows: the address to
// print and, for the pre-printed duplicates, its last search.
#pragma once

#include "uCriteriosTitulos.h"

#include <System.h>

#include <QList>
#include <QString>

// The positioned print of the raw-text documents: Texto without accents at
// Linha and Coluna (from 0 at the form's top left) of the process-wide
// Printer's open document, through the pass-through, or drawn on the printer
// canvas on a station set for an ink-jet printer.
void ImprimirNaPosicao(int Linha, int Coluna, const QString& Texto);

// The due date of a promissory note in words: "DEZESSETE DIAS DO MÊS DE
// FEVEREIRO DO ANO DE DOIS MIL E VINTE E CINCO " (the year's words end in a blank).
QString DataPorExtenso(TDateTime Data);

// "Carnê": the titles' coupons through the carnê model of the company (or
// the station); Ids are the marked rows or, with none marked, every row.
void ImprimirCarnes(const QList<int>& Ids);
// "Carnê (Pré-impresso)": the marked titles on the boleto printer at the
// positions of bank "901".
void ImprimirCarnesPreImpressos(const QList<int>& Ids);
// "Emitir Promissorias": one note per marked title at the positions of bank "888".
void ImprimirPromissorias(const QList<int>& Ids, bool EnderecoPrincipal);
// "Emitir Duplicatas(2)": one duplicate per marked title at the positions of
// bank "889"; with one title the discount and conditions are asked first.
void ImprimirDuplicatasSegundaVia(const QList<int>& Ids);
// "Emitir Duplicatas(Pre-Imp) ": every title of the last search, marked or
// not, in the layout of the company's personalisation code.
void ImprimirDuplicatasPreImpressas(const TCriteriosTitulos& Pesquisa, bool EnderecoPrincipal);
// "Emitir Fatura": one invoice, of the last title's note.
void EmitirFatura(const QList<int>& Ids);
// "Emitir Duplicata" and "Emitir Outro" (OutroTitulo): one form per title.
void EmitirDuplicatas(const QList<int>& Ids, bool OutroTitulo);
// "Emitir Circular Cobrança": one circular, of the last title.
void EmitirCircularCobranca(const QList<int>& Ids);
// "Emitir Recibo": the receipt of IdAtual, the row under the grid's cursor;
// refused when nothing is marked.
void EmitirRecibo(const QList<int>& Marcados, int IdAtual);
