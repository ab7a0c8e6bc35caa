// Unit dmFeriados: the holidays of each company (table FERIADOS) and the
// business-day rule every title's effective due date follows.
#pragma once

#include <dmCodDescBizObj.h>

#include <System.h>

#include <QList>

#include <functional>

class TFeriados : public TCodDescBizObj {
    Q_OBJECT
public:
    explicit TFeriados(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TFeriados() override;

    // Key: the holiday's date, as a date or as text in the short date format
    // (EConvertError when it is not one); Null opens no row. Only the current
    // company's holidays.
    bool FindByKey(const QVariant& Key) override;
    // The current company's holidays in the order list Filtro; Opcao is ignored.
    bool FindAll(const QString& Filtro, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    double GetPesoDia();

    // Empties the cache and loads into it the current company's holiday
    // dates, in ascending order. Holidays changed afterwards count only after
    // the next load. UI thread only.
    static void InicializarCache();
    // Back to not loaded: every holiday test reads the table again.
    static void LiberarCache();
    static bool CacheCarregado();
    static QList<TDateTime> DatasEmCache();
    // Whether the day of Data (its time ignored) is a holiday of the current
    // company: from the cache when it was loaded for that company, else from
    // the table.
    static bool EFeriado(TDateTime Data);
    // The first day after Data's day that is neither a weekend day nor a
    // holiday, without a time of day.
    static TDateTime ProximoDiaUtil(TDateTime Data);
    // The same over the holidays Feriado tells, for a caller that read them
    // in a transaction of its own.
    static TDateTime ProximoDiaUtil(TDateTime Data, const std::function<bool(TDateTime Dia)>& Feriado);

protected:
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
};
