// Unit dmRotas: the delivery routes (cadrotas) with the places they cover
// (cadrotas_itens: a city, or a neighbourhood of a city), written together
// in one apply of the object's transaction; the caller commits.
#pragma once

#include <DBClient.h>
#include "dmDocumentoEntregas.h"

#include <QString>
#include <QVariant>

class TRotas : public TDocumentoEntregas {
    Q_OBJECT
public:
    explicit TRotas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TRotas() override;

    // Null (or a number of no route) opens none, ready for a new one.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;
    // The places first, then the route; the next apply writes it.
    void Delete() override;
    // Refuses a route without description ("Digite uma descrição para a
    // Rota"); a refused row raises its message with every change kept.
    int ApplyUpdates() override;

    TClientDataSet& GetItens() { return *cdsItens; }
    int GetId();

    // The place "Bairro, Cidade, UF" (or "Cidade, UF") added to the route:
    // EOperacaoInvalida "Selecione uma UF e tente novamente" without a
    // state, "Selecione um município e tente novamente" without a city, and
    // "O local selecionado já foi informado anteriormente. Verifique e tente
    // novamente" for a place already in the list. A place with a
    // neighbourhood is stored as type "B", a city as "C".
    void AdicionarLocal(const QString& UF, const QString& Cidade, const QString& Bairro = {});

private:
    void LigarDetalhe(const QString& Nome, TClientDataSet& Itens) override;
    void AntesDeAplicar() override;
    void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    void AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;

    TIBQuery& qryItens;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados
    QVariant FIdRota;
};
